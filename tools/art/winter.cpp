/*
 * Paints a snowman, falling snow, a sledge and a decorated fir from simple shapes passed to the
 * ink helpers. The snowman and the fir's decorations are placed as fractions of the height,
 * measured upwards from the base, whereas the sledge has fixed coordinates under a painter
 * transform. Details go on after the body they sit on, because later shapes cover earlier ones.
 */
#include "tools/art/winter.h"

#include "tools/art/art_random.h"
#include "tools/art/ink.h"
#include "tools/art/landscape.h"

namespace zorvik {

void paintSnowman(QPainter& p, QPointF base, double h, const QColor& scarf) {
  const QColor snow(0xfa, 0xfc, 0xff);
  const QColor shade(0xc8, 0xd8, 0xf0);
  const double r1 = h * 0.22;
  const double r2 = h * 0.16;
  const double r3 = h * 0.13;
  // Each upper ball sinks into the one below by 0.3 of its own radius. For h = 100 the radii are
  // 22, 16 and 13 and the centres lie 22, 55.2 and 80.3 above the base; the hat then ends at about
  // 102, slightly over h.
  const QPointF c1 = base + QPointF(0, -r1);
  const QPointF c2 = c1 + QPointF(0, -r1 - r2 * 0.7);
  const QPointF c3 = c2 + QPointF(0, -r2 - r3 * 0.7);
  for (const auto& [c, r] : {std::pair{c1, r1}, std::pair{c2, r2}, std::pair{c3, r3}}) {
    ink::fill(p, ink::circle(c, r), ink::vertical(c.y() - r, c.y() + r, snow, shade));
  }
  for (int side : {-1, 1}) {
    QPainterPath arm;
    // Starts inside the ball's edge, so no gap shows between arm and body.
    arm.moveTo(c2 + QPointF(side * r2 * 0.9, 0));
    arm.lineTo(c2 + QPointF(side * r2 * 2.0, -r2 * 0.8));
    ink::stroke(p, arm, QColor(0x7a, 0x4a, 0x2a), 4);
  }
  // Lies where the head's lower edge meets the middle ball and hides that seam.
  ink::fill(p, ink::ellipse(c2 + QPointF(0, -r2 * 0.75), r2 * 0.95, r2 * 0.25), scarf, 2);
  ink::fill(p,
            ink::polygon({c2 + QPointF(r2 * 0.3, -r2 * 0.6), c2 + QPointF(r2 * 0.6, r2 * 0.5),
                          c2 + QPointF(r2 * 0.15, r2 * 0.5)}),
            scarf, 2);
  ink::fill(p,
            ink::polygon({c3 + QPointF(-r3 * 0.8, -r3 * 0.7), c3 + QPointF(r3 * 0.8, -r3 * 0.7),
                          c3 + QPointF(r3 * 0.6, -r3 * 1.7), c3 + QPointF(-r3 * 0.6, -r3 * 1.7)}),
            QColor(0x40, 0x40, 0x58), 2);
  ink::eye(p, c3 + QPointF(-r3 * 0.35, -r3 * 0.15), r3 * 0.2, {0, 0});
  ink::eye(p, c3 + QPointF(r3 * 0.35, -r3 * 0.15), r3 * 0.2, {0, 0});
  ink::fill(p,
            ink::polygon({c3 + QPointF(0, r3 * 0.05), c3 + QPointF(r3 * 0.9, r3 * 0.2),
                          c3 + QPointF(0, r3 * 0.3)}),
            QColor(0xff, 0x8c, 0x2c), 2);
  ink::cheek(p, c3 + QPointF(-r3 * 0.55, r3 * 0.3), r3 * 0.2);
  ink::smile(p, c3 + QPointF(0, r3 * 0.45), r3 * 0.5, r3 * 0.1, 2);
}

void paintSnowfall(QPainter& p, const QRectF& area, ArtRandom& random, int count) {
  for (int i = 0; i < count; ++i) {
    const QPointF at(random.between(area.left(), area.right()),
                     random.between(area.top(), area.bottom()));
    // Only the centre is kept inside the area; a flake at the edge can reach up to 5 beyond it.
    ink::fillPlain(p, ink::circle(at, random.between(2, 5)), QColor(255, 255, 255, 220));
  }
}

void paintSledge(QPainter& p, QPointF at, double size, double tiltDegrees) {
  p.save();
  // With this order the sledge tilts about `at`, the point on the ground line of its runners,
  // whatever its size.
  p.translate(at);
  p.rotate(tiltDegrees);
  p.scale(size, size);
  QPainterPath runner;
  runner.moveTo(-70, 0);
  runner.lineTo(60, 0);
  runner.quadTo(84, 0, 82, -22);
  // The wide dark stroke goes first, so the narrower light one leaves a rim of 2 on either side.
  ink::stroke(p, runner, ink::Outline, 8);
  ink::stroke(p, runner, QColor(0xd0, 0xd8, 0xe8), 4);
  for (double x : {-50.0, 40.0}) {
    ink::fill(p, ink::polygon({{x - 4, 0}, {x + 4, 0}, {x + 4, -18}, {x - 4, -18}}),
              QColor(0xc0, 0x40, 0x40), 2);
  }
  ink::fillShaded(p, ink::polygon({{-76, -18}, {70, -18}, {70, -32}, {-76, -32}}),
                  QColor(0xe0, 0x50, 0x48));
  p.restore();
}

void paintDressedFir(QPainter& p, QPointF base, double h, TimeOfDay time) {
  paintPine(p, base, h, Season::Winter, time);
  const QColor baubles[] = {QColor(0xff, 0x50, 0x60), QColor(0xff, 0xd0, 0x40),
                            QColor(0x50, 0xb0, 0xff), QColor(0xc0, 0x80, 0xff)};
  // Fractions of the height from the base, with negative y upwards: for h = 200 the first bauble
  // hangs 44 to the left and 60 up. The four colours repeat in turn over these spots.
  const QPointF spots[] = {{-0.22, -0.3},  {0.2, -0.36},  {-0.1, -0.5}, {0.12, -0.58},
                           {-0.05, -0.72}, {0.28, -0.22}, {-0.3, -0.2}, {0.0, -0.4}};
  int i = 0;
  for (const QPointF& s : spots) {
    const QPointF at = base + QPointF(s.x() * h, s.y() * h);
    ink::glow(p, at, h * 0.05, QColor(255, 230, 150, 160));
    ink::fill(p, ink::circle(at, h * 0.025), baubles[i++ % 4], 1.5);
  }
  const QPointF top = base + QPointF(0, -h * 0.93);
  ink::glow(p, top, h * 0.2, QColor(255, 240, 150, 180));
  ink::fill(p, ink::star(top, h * 0.07, h * 0.03, 5), QColor(0xff, 0xd8, 0x30), 2);
}

}  // namespace zorvik
