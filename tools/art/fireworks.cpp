/*
 * Draws a burst as a soft halo with sixteen evenly turned rays over it and a white core last, and
 * a rocket's path as a row of growing dots.
 */
#include "tools/art/fireworks.h"

#include <cmath>
#include <numbers>

#include "tools/art/ink.h"

namespace zorvik {

void paintFirework(QPainter& p, QPointF c, double radius, const QColor& colour) {
  QColor halo = colour;
  halo.setAlpha(90);
  ink::glow(p, c, radius * 1.2, halo);
  constexpr int Rays = 16;
  for (int i = 0; i < Rays; ++i) {
    const double a = 2 * std::numbers::pi * i / Rays;
    const QPointF dir(std::cos(a), std::sin(a));
    QPainterPath ray;
    ray.moveTo(c + dir * radius * 0.2);
    ray.lineTo(c + dir * radius * 0.85);
    ink::stroke(p, ray, colour, 3);
    ink::fillPlain(p, ink::circle(c + dir * radius, radius * 0.05), colour.lighter(140));
    // Rays stand 22.5 degrees apart and 0.2 radians is about 11.5, so the white dots fall midway
    // between them.
    const QPointF side = c + QPointF(std::cos(a + 0.2), std::sin(a + 0.2)) * radius * 0.6;
    ink::fillPlain(p, ink::circle(side, radius * 0.03), Qt::white);
  }
  ink::fillPlain(p, ink::circle(c, radius * 0.1), Qt::white);
}

void paintRocketTrail(QPainter& p, QPointF from, QPointF to, const QColor& colour) {
  for (int i = 0; i < 8; ++i) {
    // Stops at 7/8 of the way, short of `to`; alpha climbs from 60 to 200.
    const double t = i / 8.0;
    QColor spark = colour;
    spark.setAlpha(static_cast<int>(60 + 160 * t));
    ink::fillPlain(p, ink::circle(from + (to - from) * t, 1.5 + 2 * t), spark);
  }
}

}  // namespace zorvik
