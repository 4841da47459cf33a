#pragma once

// A transparent text label over the background. A label sized to its caption
// keeps its left edge and grows or shrinks with the caption. It tells of mouse
// moves over it (when it tracks the mouse) and of left clicks.

#include <QColor>
#include <QLabel>

namespace zorvik {

class GameLabel : public QLabel {
  Q_OBJECT

 public:
  enum class Sizing { ToCaption, Fixed };

  GameLabel(Sizing sizing, QWidget* parent = nullptr);

  void setCaption(const QString& caption);
  QColor textColor() const;
  void setTextColor(const QColor& color);
  // A footer link: the hand cursor, and the role of a link for screen readers.
  bool isLink() const { return link_; }
  void makeLink();

 signals:
  void mouseMoved();
  void clicked();

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  Sizing sizing_;
  bool pressed_ = false;
  bool link_ = false;
};

}  // namespace zorvik
