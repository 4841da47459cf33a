/*
 * Draws lakes, the sea and what floats or stands on them as vector paths handed to the ink
 * helpers. Lake and sea start from one base blue adjusted to the time of day, then get white
 * wavelets scattered by the caller's random source. Boats are drawn in fixed coordinates that the
 * painter moves and scales, while palm and island work in fractions of their size. Later shapes
 * cover earlier ones, so the painting order matters.
 */
#include "tools/art/water.h"

#include <cmath>

#include "tools/art/art_random.h"
#include "tools/art/ink.h"

namespace zorvik {
namespace {

QColor waterColour(TimeOfDay time) { return lit(QColor(0x48, 0xa8, 0xe8), time); }

void paintWavelets(QPainter& p, const QRectF& area, ArtRandom& random, int count,
                   const QColor& colour) {
  for (int i = 0; i < count; ++i) {
    const QPointF at(random.between(area.left() + 20, area.right() - 20),
                     random.between(area.top() + 10, area.bottom() - 10));
    // Half the wavelet's length, growing down the area so that nearer waves look bigger. In an
    // area 200 high the factor runs from 0.65 at the top to 1.55 at the bottom. The max keeps a
    // flat area from dividing by zero.
    const double w =
        random.between(12, 26) * (0.6 + (at.y() - area.top()) / std::max(1.0, area.height()));
    QPainterPath wave;
    wave.moveTo(at + QPointF(-w, 0));
    wave.quadTo(at + QPointF(-w / 2, -w * 0.3), at);
    wave.quadTo(at + QPointF(w / 2, -w * 0.3), at + QPointF(w, 0));
    ink::stroke(p, wave, colour, 2.5);
  }
}

}  // namespace

void paintLake(QPainter& p, const QRectF& area, TimeOfDay time, ArtRandom& random) {
  const QColor water = waterColour(time);
  const QPainterPath lake = ink::ellipse(area.center(), area.width() / 2, area.height() / 2);
  ink::fill(p, lake,
            ink::vertical(area.top(), area.bottom(), water.lighter(120), water.darker(115)));
  // Wavelets are scattered over the whole rectangle, so the clip cuts off those in the corners
  // outside the oval. The restore lifts it again for later painting.
  p.save();
  p.setClipPath(lake);
  paintWavelets(p, area, random, 10, QColor(255, 255, 255, 150));
  p.restore();
}

void paintSea(QPainter& p, double horizon, TimeOfDay time, ArtRandom& random) {
  const QColor water = waterColour(time);
  QPainterPath sea;
  // Reaches 10 past the sides of a 640-wide picture and down to 660, which keeps those edges out
  // of sight.
  sea.addRect(QRectF(-10, horizon, 660, 660 - horizon));
  ink::fill(p, sea, ink::vertical(horizon, 640, water.lighter(115), water.darker(125)), 2.5);
  paintWavelets(p, QRectF(0, horizon + 10, 640, 640 - horizon), random, 18,
                QColor(255, 255, 255, 140));
}

void paintRipples(QPainter& p, QPointF centre, double width) {
  for (int ring = 0; ring < 2; ++ring) {
    // The second ring is wider, lower, fainter and thinner: for a width of 100 the arcs span 100
    // and 140.
    const double w = width * (0.5 + ring * 0.2);
    QPainterPath ripple;
    ripple.moveTo(centre + QPointF(-w, ring * 10.0));
    ripple.quadTo(centre + QPointF(0, 16 + ring * 14.0), centre + QPointF(w, ring * 10.0));
    ink::stroke(p, ripple, QColor(255, 255, 255, 200 - ring * 70), 3.5 - ring);
  }
}

void paintLightPath(QPainter& p, double x, double top, double bottom, const QColor& light) {
  for (int i = 0; i < 7; ++i) {
    // Dividing by 7 stops the last glint one step short of the bottom: from 300 to 440 they lie at
    // 300, 320 and so on to 420.
    const double y = top + (bottom - top) * i / 7.0;
    const double w = 14 + i * 9;
    QPainterPath glint;
    glint.moveTo(x - w / 2, y);
    glint.lineTo(x + w / 2, y);
    ink::stroke(p, glint, light, 4);
  }
}

void paintRowingBoat(QPainter& p, QPointF at, double size, const QColor& hull) {
  p.save();
  p.translate(at);
  // At size 1 the boat is 180 wide, and `at` lies just above its flat bottom.
  p.scale(size, size);
  QPainterPath boat;
  boat.moveTo(-90, -40);
  boat.lineTo(90, -40);
  boat.quadTo(80, 0, 40, 6);
  boat.lineTo(-40, 6);
  boat.quadTo(-80, 0, -90, -40);
  ink::fillShaded(p, boat, hull);
  ink::fill(p, ink::polygon({{-86, -40}, {86, -40}, {84, -30}, {-84, -30}}), hull.lighter(130), 2);
  p.restore();
}

void paintSailboat(QPainter& p, QPointF at, double size, const QColor& sail) {
  p.save();
  p.translate(at);
  p.scale(size, size);
  // The mast ends at -30, below the hull's top edge at -34, so the hull painted later hides its
  // foot.
  ink::fill(p, ink::polygon({{-3, -30}, {3, -30}, {3, -170}, {-3, -170}}), QColor(0x8a, 0x5a, 0x3a),
            2);
  QPainterPath big;
  big.moveTo(6, -166);
  big.quadTo(70, -100, 70, -40);
  big.lineTo(6, -40);
  big.closeSubpath();
  ink::fillShaded(p, big, sail);
  QPainterPath small;
  small.moveTo(-6, -150);
  small.quadTo(-40, -90, -56, -44);
  small.lineTo(-6, -44);
  small.closeSubpath();
  ink::fillShaded(p, small, sail.lighter(110));
  ink::fill(p, ink::polygon({{-8, -170}, {-8, -190}, {22, -180}}), QColor(0xff, 0x5c, 0x6c), 2);
  QPainterPath hull;
  hull.moveTo(-80, -34);
  hull.lineTo(90, -34);
  hull.quadTo(70, 4, 40, 8);
  hull.lineTo(-50, 8);
  hull.quadTo(-70, 0, -80, -34);
  ink::fillShaded(p, hull, QColor(0xe0, 0x60, 0x50));
  ink::fill(p, ink::polygon({{-76, -34}, {88, -34}, {84, -24}, {-72, -24}}), Qt::white, 2);
  p.restore();
}

void paintPalm(QPainter& p, QPointF base, double h, TimeOfDay time) {
  QPainterPath trunk;
  trunk.moveTo(base);
  trunk.quadTo(base + QPointF(h * 0.05, -h * 0.5), base + QPointF(h * 0.22, -h));
  ink::fillShaded(p, ink::taper(trunk, h * 0.12, h * 0.07), lit(QColor(0xb8, 0x84, 0x50), time));
  const QPointF top = base + QPointF(h * 0.22, -h);
  const QColor leaf = lit(QColor(0x4c, 0xb8, 0x4c), time);
  for (int i = 0; i < 6; ++i) {
    // Angles run from -160 to 115 degrees. With y pointing down, the negative ones point up; the
    // tip formula then flattens the circle and lowers it by 0.12 h, so the crown droops.
    const double a = (-160 + i * 55) * 3.14159265 / 180;
    const QPointF tip = top + QPointF(std::cos(a) * h * 0.5, std::sin(a) * h * 0.3 + h * 0.12);
    QPainterPath frond;
    frond.moveTo(top);
    frond.quadTo((top + tip) / 2 + QPointF(0, -h * 0.15), tip);
    ink::fillShaded(p, ink::taper(frond, h * 0.1, h * 0.02), leaf);
  }
  // Painted after the fronds to lie in front of them.
  for (int i = 0; i < 3; ++i) {
    ink::fill(p, ink::circle(top + QPointF(-h * 0.04 + i * h * 0.04, h * 0.05), h * 0.035),
              lit(QColor(0x8a, 0x5a, 0x30), time), 1.5);
  }
}

void paintIsland(QPainter& p, QPointF c, double w, TimeOfDay time) {
  QPainterPath sand;
  sand.moveTo(c + QPointF(-w / 2, 0));
  sand.cubicTo(c + QPointF(-w * 0.3, -w * 0.22), c + QPointF(w * 0.3, -w * 0.22),
               c + QPointF(w / 2, 0));
  sand.closeSubpath();
  const QColor beach = lit(QColor(0xf8, 0xe0, 0xa0), time);
  // The curve peaks at three quarters of its control height, 0.165 w, so a gradient starting at
  // 0.17 w covers the whole mound.
  ink::fill(p, sand, ink::vertical(c.y() - w * 0.17, c.y(), beach.lighter(105), beach.darker(108)));
  // The sand is about 0.16 w high here, so a base at 0.12 w stands within it.
  paintPalm(p, c + QPointF(-w * 0.08, -w * 0.12), w * 0.55, time);
}

}  // namespace zorvik
