#pragma once

// A child's tile in "Who is playing?": their picture, large, on a rounded
// card with their name under it. A button to the screen reader, named by the
// child; a click, Enter or Space picks the child.

#include <QAbstractButton>
#include <QImage>
#include <QPixmap>
#include <QString>

namespace zorvik {

// A child as the picker shows them.
struct PickerChild {
  QString name;
  // Square, of any size; null for a child whose picture cannot be read.
  QImage picture;
};

class PlayerTile : public QAbstractButton {
  Q_OBJECT

 public:
  // The picture is drawn `pictureSide` pixels square (at 96 dots per inch).
  PlayerTile(const PickerChild& child, int pictureSide, QWidget* parent = nullptr);

  const QString& name() const { return name_; }
  // Shows the picture (square, of any size) in place of the one before.
  void setPicture(const QImage& picture);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  QRect pictureRect() const;
  QRect nameRect() const;

  // Not the button's text: an "&" in a name would become a shortcut.
  QString name_;
  QPixmap picture_;
  int pictureSide_;
};

}  // namespace zorvik
