/*
 * Paints a rounded push button and turns mouse and key events into clicked(). A press sets
 * mouseDown_ or keyDown_ and pushes the button in; the matching release clears the flag, lets the
 * button out and calls click(). Every click passes through click(), which emits nothing while the
 * button is hidden or has no area. held_ affects only the painting, while the two flags decide
 * whether a release counts.
 */
#include "widgets/xp_button.h"

#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>

#include "widgets/focus_ring.h"

namespace zorvik {
namespace {

constexpr qreal CornerRadius = 3.0;
constexpr QRgb OutlineColor = qRgb(0x00, 0x3C, 0x74);
constexpr QRgb FaceTop = qRgb(0xFF, 0xFF, 0xFF);
constexpr QRgb FaceBottom = qRgb(0xE3, 0xE1, 0xD9);
constexpr QRgb HeldFaceTop = qRgb(0xDE, 0xDC, 0xD3);
constexpr QRgb HeldFaceBottom = qRgb(0xF3, 0xF2, 0xEE);
constexpr QRgb HoverFrameTop = qRgb(0xFF, 0xE8, 0xB0);
constexpr QRgb HoverFrameBottom = qRgb(0xE5, 0x97, 0x00);
constexpr qreal HoverFrameWidth = 2.0;
constexpr int HeldCaptionShift = 1;

bool isClickKey(int key) {
  return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

XpButton::XpButton(QWidget* parent) : QWidget(parent) {
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::StrongFocus);
}

void XpButton::setCaption(const QString& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  setAccessibleName(caption);
  update();
}

void XpButton::setCaptionColor(const QColor& color) {
  if (color == captionColor_) return;
  captionColor_ = color;
  update();
}

// Visibility alone is not enough: a widget shrunk to zero width or height can still count as
// visible in Qt.
bool XpButton::clickable() const { return isVisible() && width() > 0 && height() > 0; }

void XpButton::click() {
  if (clickable()) emit clicked();
}

void XpButton::setHeld(bool held) {
  if (held == held_) return;
  held_ = held;
  update();
}

void XpButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  paintFace(painter);

  // The ring goes over the face, which would otherwise cover it, and under the caption.
  paintFocusRing(painter, *this, rect());

  painter.setPen(captionColor_);
  painter.setFont(font());
  const int shift = held_ ? HeldCaptionShift : 0;
  painter.drawText(rect().translated(shift, shift), Qt::AlignCenter, caption_);
}

void XpButton::paintFace(QPainter& painter) const {
  // A one-pixel pen is centred on its path, so moving the path in by half a pixel fills exactly
  // the outermost row of pixels and keeps the straight edges sharp under antialiasing.
  const QRectF outline = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  QLinearGradient face(outline.topLeft(), outline.bottomLeft());
  face.setColorAt(0, QColor(held_ ? HeldFaceTop : FaceTop));
  face.setColorAt(1, QColor(held_ ? HeldFaceBottom : FaceBottom));
  painter.setPen(QPen(QColor(OutlineColor), 1));
  painter.setBrush(face);
  painter.drawRoundedRect(outline, CornerRadius, CornerRadius);

  if (underMouse()) {
    // The inset is 1.5 from the outline's path, which puts the centre of the glow 2 pixels inside
    // the widget. Its 2-pixel stroke then covers pixels 1 to 3, directly inside the outline with
    // no gap.
    const qreal inset = 0.5 + HoverFrameWidth / 2;
    const QRectF frame = outline.adjusted(inset, inset, -inset, -inset);
    QLinearGradient glow(frame.topLeft(), frame.bottomLeft());
    glow.setColorAt(0, QColor(HoverFrameTop));
    glow.setColorAt(1, QColor(HoverFrameBottom));
    painter.setPen(QPen(QBrush(glow), HoverFrameWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(frame, CornerRadius - 1, CornerRadius - 1);
  }
}

void XpButton::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  mouseDown_ = true;
  setHeld(true);
}

void XpButton::mouseMoveEvent(QMouseEvent* event) {
  // Qt keeps sending moves to the pressed widget when the pointer leaves it, so the button pops
  // out when dragged off and goes in again on return.
  if (mouseDown_) setHeld(rect().contains(event->position().toPoint()));
}

void XpButton::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !mouseDown_) return;
  mouseDown_ = false;
  // The press is fully undone before click(), so whatever answers the signal finds the button
  // already released.
  setHeld(false);
  if (rect().contains(event->position().toPoint())) click();
}

// Qt sends the second press of a double click as a press followed by this event;
// the click comes now, and the release that follows has nothing left to finish.
void XpButton::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  mouseDown_ = false;
  setHeld(false);
  click();
}

// The key must go down on the button too: the Enter that closes a message box
// must not answer the cell that gets the focus back.
void XpButton::keyPressEvent(QKeyEvent* event) {
  // Other keys go to QWidget, which ignores them so that the parent can handle them.
  if (!isClickKey(event->key())) return QWidget::keyPressEvent(event);
  if (!event->isAutoRepeat()) {
    keyDown_ = true;
    setHeld(true);
  }
}

void XpButton::keyReleaseEvent(QKeyEvent* event) {
  if (!isClickKey(event->key())) return QWidget::keyReleaseEvent(event);
  // A key held down can send repeated releases, each of which would click without this test; a
  // release whose press went elsewhere is dropped as well.
  if (event->isAutoRepeat() || !keyDown_) return;
  keyDown_ = false;
  setHeld(false);
  click();
}

// paintFace() reads underMouse() for the glow, so entering and leaving need only a repaint.
void XpButton::enterEvent(QEnterEvent*) { update(); }

void XpButton::leaveEvent(QEvent*) { update(); }

void XpButton::focusOutEvent(QFocusEvent* event) {
  // Losing the focus cancels a key press under way, so its release no longer clicks. A mouse press
  // still under way keeps the button pushed in.
  keyDown_ = false;
  setHeld(mouseDown_);
  QWidget::focusOutEvent(event);
}

}  // namespace zorvik
