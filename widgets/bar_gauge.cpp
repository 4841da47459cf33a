/*
 * Keeps a progress and a maximum, and repaints only when either changes.
 */
#include "widgets/bar_gauge.h"

#include <QPainter>

namespace zorvik {

BarGauge::BarGauge(const QColor& fill, QWidget* parent) : QWidget(parent), fill_(fill) {}

void BarGauge::setRange(int progress, int maximum) {
  if (progress == progress_ && maximum == maximum_) return;
  progress_ = progress;
  maximum_ = maximum;
  update();
}

void BarGauge::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(Qt::black);
  painter.setBrush(Qt::white);
  painter.drawRect(rect().adjusted(0, 0, -1, -1));

  // This also keeps a maximum of zero out of the division below.
  if (maximum_ <= 0 || progress_ <= 0) return;
  const QRect inside = rect().adjusted(1, 1, -1, -1);
  // Multiplying first keeps the fraction: 98 pixels at 1 of 4 give 24, where 1 / 4 alone would
  // give 0.
  const int filled = inside.height() * progress_ / maximum_;
  painter.fillRect(inside.left(), inside.bottom() + 1 - filled, inside.width(), filled, fill_);
}

}  // namespace zorvik
