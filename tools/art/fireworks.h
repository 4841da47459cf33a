#pragma once

// Fireworks: bursts of sparks that bloom in the night sky.

#include <QColor>
#include <QPainter>
#include <QPointF>

namespace zorvik {

void paintFirework(QPainter& p, QPointF centre, double radius, const QColor& colour);
// A rocket's rising trail, from the ground up to the burst.
void paintRocketTrail(QPainter& p, QPointF from, QPointF to, const QColor& colour);

}  // namespace zorvik
