#include "player_picker/player_tile.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

namespace zorvik {
namespace {

constexpr int Padding = 12;
constexpr int NameGap = 8;
constexpr int NameInset = 6;
constexpr int CardRadius = 18;
constexpr int PictureRadius = 12;
constexpr QRgb CardColor = qRgb(0xFF, 0xFF, 0xFF);
constexpr QRgb HoverColor = qRgb(0xFF, 0xF4, 0xD6);  // the warm light of the pictures' sun
constexpr QRgb EdgeColor = qRgb(0x9C, 0xC3, 0xE6);
constexpr QRgb NameColor = qRgb(0x1F, 0x3A, 0x5F);
constexpr QRgb NoPictureColor = qRgb(0xCF, 0xE6, 0xF7);
// The focus: the card's edge in the game's focus colours, dark outside and
// bright inside, following its rounded corners.
constexpr QRgb FocusOuter = qRgb(0x00, 0x1E, 0x3C);
constexpr QRgb FocusInner = qRgb(0xFF, 0xC8, 0x3C);
constexpr qreal FocusBand = 3;

// The name as large as the tile allows: a class's small tiles still hold a
// name of ten letters, such as "Олександра", whole.
QFont nameFont(const QFont& base, int pictureSide) {
  QFont font = base;
  font.setPointSize(pictureSide >= 160 ? 16 : pictureSide >= 128 ? 13 : 11);
  font.setBold(true);
  return font;
}

}  // namespace

PlayerTile::PlayerTile(const PickerChild& child, int pictureSide, QWidget* parent)
    : QAbstractButton(parent), name_(child.name), pictureSide_(pictureSide) {
  setAccessibleName(name_);
  setToolTip(name_);
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::PointingHandCursor);
  setFont(nameFont(font(), pictureSide_));
  setPicture(child.picture);
}

void PlayerTile::setPicture(const QImage& picture) {
  picture_ = QPixmap();
  if (!picture.isNull()) {
    // Scaled once here, at the screen's own pixels, never at each paint.
    const qreal ratio = devicePixelRatioF();
    const int side = qRound(pictureSide_ * ratio);
    picture_ = QPixmap::fromImage(
        picture.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    picture_.setDevicePixelRatio(ratio);
  }
  update();
}

// A third wider than the picture, for the name under it.
QSize PlayerTile::sizeHint() const {
  return {pictureSide_ * 4 / 3, pictureSide_ + 2 * Padding + NameGap + fontMetrics().height()};
}

QRect PlayerTile::pictureRect() const {
  return {(width() - pictureSide_) / 2, Padding, pictureSide_, pictureSide_};
}

QRect PlayerTile::nameRect() const {
  const int top = Padding + pictureSide_ + NameGap;
  return {NameInset, top, width() - 2 * NameInset, height() - top - Padding / 2};
}

void PlayerTile::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  const QRectF card = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
  painter.setPen(QPen(QColor(EdgeColor), 2));
  painter.setBrush(QColor(underMouse() || isDown() ? HoverColor : CardColor));
  painter.drawRoundedRect(card, CardRadius, CardRadius);
  if (hasFocus()) {
    painter.setBrush(Qt::NoBrush);
    const qreal outer = FocusBand / 2;
    painter.setPen(QPen(QColor(FocusOuter), FocusBand));
    painter.drawRoundedRect(QRectF(rect()).adjusted(outer, outer, -outer, -outer), CardRadius,
                            CardRadius);
    const qreal inner = outer + FocusBand;
    painter.setPen(QPen(QColor(FocusInner), FocusBand));
    painter.drawRoundedRect(QRectF(rect()).adjusted(inner, inner, -inner, -inner),
                            CardRadius - FocusBand, CardRadius - FocusBand);
  }

  QPainterPath rounded;
  rounded.addRoundedRect(pictureRect(), PictureRadius, PictureRadius);
  if (picture_.isNull()) {
    painter.fillPath(rounded, QColor(NoPictureColor));
  } else {
    painter.save();
    painter.setClipPath(rounded);
    painter.drawPixmap(pictureRect(), picture_);
    painter.restore();
  }

  painter.setPen(QColor(NameColor));
  const QRect nameArea = nameRect();
  painter.drawText(nameArea, Qt::AlignHCenter | Qt::AlignTop,
                   fontMetrics().elidedText(name_, Qt::ElideRight, nameArea.width()));
}

// Enter picks the child as Space does; the arrows and the letters are the
// window's, to move between the tiles.
void PlayerTile::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      click();
      return;
    case Qt::Key_Space:
      QAbstractButton::keyPressEvent(event);
      return;
    default:
      event->ignore();
  }
}

void PlayerTile::enterEvent(QEnterEvent* event) {
  update();
  QAbstractButton::enterEvent(event);
}

void PlayerTile::leaveEvent(QEvent* event) {
  update();
  QAbstractButton::leaveEvent(event);
}

}  // namespace zorvik
