#include "widgets/focus_ring.h"

#include <QPen>
#include <cmath>

namespace zorvik {
namespace {

constexpr QRgb OuterBand = qRgb(0x00, 0x1E, 0x3C);  // the cells' outline, darker
constexpr QRgb InnerBand = qRgb(0xFF, 0xC8, 0x3C);  // the cells' hover glow, brighter
constexpr qreal BandWidth = 2.0;                    // at 96 dots per inch
constexpr qreal Inset = 1.0;                        // leaves the cell's outline on show

void drawBand(QPainter& painter, const QRectF& outside, qreal width, QRgb color) {
  QPen pen{QColor(color)};
  pen.setWidthF(width);
  pen.setJoinStyle(Qt::MiterJoin);
  painter.setPen(pen);
  const qreal half = width / 2;
  painter.drawRect(outside.adjusted(half, half, -half, -half));
}

}  // namespace

// Qt sets this attribute itself when Tab moves the focus; the keyboard play
// sets and clears it for every other key and every mouse press.
bool keyboardInUse(const QWidget& widget) {
  return widget.window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

void setKeyboardInUse(QWidget& window, bool inUse) {
  window.setAttribute(Qt::WA_KeyboardFocusChange, inUse);
}

void paintFocusRing(QPainter& painter, const QWidget& widget, const QRect& rect) {
  if (!widget.hasFocus() || !keyboardInUse(widget)) return;
  const qreal ratio = widget.devicePixelRatioF();
  const qreal band = std::max(1.0, std::round(BandWidth * ratio)) / ratio;
  const qreal inset = std::round(Inset * ratio) / ratio;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setBrush(Qt::NoBrush);
  const QRectF outside = QRectF(rect).adjusted(inset, inset, -inset, -inset);
  drawBand(painter, outside, band, OuterBand);
  drawBand(painter, outside.adjusted(band, band, -band, -band), band, InnerBand);
  painter.restore();
}

}  // namespace zorvik
