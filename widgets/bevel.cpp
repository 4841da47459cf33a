/*
 * Draws a bevel as four one-pixel strips just inside the box, swapping the two colours to turn
 * raised into lowered.
 */
#include "widgets/bevel.h"

#include <QPainter>

namespace zorvik {
namespace {

constexpr QRgb Highlight = qRgb(0xFF, 0xFF, 0xFF);
constexpr QRgb Shadow = qRgb(0x80, 0x80, 0x80);

}  // namespace

void drawBevel(QPainter& painter, const QRect& box, bool raised) {
  const QColor topLeft(raised ? Highlight : Shadow);
  const QColor bottomRight(raised ? Shadow : Highlight);
  painter.fillRect(box.left(), box.top(), box.width(), 1, topLeft);
  painter.fillRect(box.left(), box.top(), 1, box.height(), topLeft);
  // Starting one pixel in leaves the bottom left corner to the left strip; the right strip
  // likewise leaves the top right corner to the top one.
  painter.fillRect(box.left() + 1, box.bottom(), box.width() - 1, 1, bottomRight);
  painter.fillRect(box.right(), box.top() + 1, 1, box.height() - 1, bottomRight);
}

BevelFrame::BevelFrame(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void BevelFrame::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  drawBevel(painter, rect(), false);
}

}  // namespace zorvik
