#pragma once

// A panel of the window: a coloured box with a one-pixel bevel and its caption
// centred: the question panel, the boxes of the stage strip, the final box.
// The caption is its name for screen readers, and a new one is announced.

#include <QColor>
#include <QString>
#include <QWidget>

#include "widgets/window_layout.h"

namespace zorvik {

class PanelBox : public QWidget {
  Q_OBJECT

 public:
  PanelBox(const layout::FontLook& font, const QColor& textColor, QWidget* parent = nullptr);

  QString caption() const { return caption_; }
  void setCaption(const QString& caption);
  QColor color() const { return color_; }
  void setColor(const QColor& color);
  bool raised() const { return raised_; }
  void setRaised(bool raised);
  // 0 keeps the size the panel was drawn with.
  void setFontPoints(int points);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int designPixelSize_;
  QColor textColor_;
  QString caption_;
  QColor color_;
  bool raised_ = false;
};

}  // namespace zorvik
