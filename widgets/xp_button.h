#pragma once

// The push button of the board and of Next/Return, in the rounded XP look.
// It clicks the way the game expects: a left press released over it, the
// second press of a double click at once, Enter or Space released while it has
// the focus; never with the right button, never while hidden or shrunk to nothing.
// Screen readers hear its caption as its name.

#include <QColor>
#include <QString>
#include <QWidget>

namespace zorvik {

class XpButton : public QWidget {
  Q_OBJECT

 public:
  explicit XpButton(QWidget* parent = nullptr);

  QString caption() const { return caption_; }
  void setCaption(const QString& caption);
  QColor captionColor() const { return captionColor_; }
  void setCaptionColor(const QColor& color);
  // A click from the keyboard, the mouse or a screen reader; nothing while
  // the button cannot be clicked.
  void click();

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  bool clickable() const;
  void setHeld(bool held);
  void paintFace(QPainter& painter) const;

  QString caption_;
  QColor captionColor_ = Qt::black;
  bool mouseDown_ = false;  // a left press started on the button and is not yet released
  bool keyDown_ = false;    // Enter or Space went down while the button had the focus
  bool held_ = false;       // drawn pushed in
};

}  // namespace zorvik
