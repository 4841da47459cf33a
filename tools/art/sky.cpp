/*
 * Paints what hangs in the sky and shifts colours to suit the hour. A scene lays down the sky
 * first, since it fills its area and would cover earlier work, then adds sun, moon, stars, clouds
 * or a rainbow over it. Only the sky itself and lit know the time of day; the rest use fixed
 * colours or, for clouds, the one passed in, so the caller tints that. Stars alone take a random
 * generator, and they advance the caller's.
 */
#include "tools/art/sky.h"

#include <QRadialGradient>
#include <cmath>
#include <numbers>

#include "tools/art/art_random.h"
#include "tools/art/ink.h"

namespace zorvik {
namespace {

// Mixes each channel in a straight line: t = 0 gives a, t = 1 gives b. Opacity comes from a alone,
// so tinting never makes a see-through colour solid. Keep t from 0 to 1, as fromRgbF expects
// channels in that range.
QColor blend(const QColor& a, const QColor& b, double t) {
  return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                          static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                          static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t), a.alphaF());
}

}  // namespace

// Daylight is the neutral case and returns the colour untouched. The pull towards the tint grows
// from 0.18 at dawn to 0.5 at night, where white becomes roughly (142, 147, 177). Applying it
// twice tints twice, so pass it plain colours.
QColor lit(const QColor& colour, TimeOfDay time) {
  switch (time) {
    case TimeOfDay::Day:
      return colour;
    case TimeOfDay::Dawn:
      return blend(colour, QColor(255, 200, 190), 0.18);
    case TimeOfDay::Sunset:
      return blend(colour, QColor(235, 120, 90), 0.25);
    case TimeOfDay::Dusk:
      return blend(colour, QColor(110, 90, 160), 0.35);
    case TimeOfDay::Night:
      return blend(colour, QColor(30, 40, 100), 0.5);
  }
  // Reached only by a value outside the listed times, for which the colour passes through
  // unchanged.
  return colour;
}

void paintSky(QPainter& p, const QRectF& area, TimeOfDay time) {
  // The gradient is tied to the area, so the horizon colour falls on its bottom edge. Scenes that
  // end the sky near the water or hills get the full range of colour above them.
  QLinearGradient sky(0, area.top(), 0, area.bottom());
  switch (time) {
    case TimeOfDay::Day:
      sky.setColorAt(0, QColor(0x4f, 0xa8, 0xf0));
      sky.setColorAt(1, QColor(0xd8, 0xf0, 0xff));
      break;
    case TimeOfDay::Dawn:
      sky.setColorAt(0, QColor(0x8e, 0xb8, 0xf0));
      sky.setColorAt(0.6, QColor(0xff, 0xd6, 0xe0));
      sky.setColorAt(1, QColor(0xff, 0xf0, 0xc8));
      break;
    case TimeOfDay::Sunset:
      sky.setColorAt(0, QColor(0x6a, 0x5a, 0xc0));
      sky.setColorAt(0.5, QColor(0xe8, 0x8a, 0xb0));
      sky.setColorAt(1, QColor(0xff, 0xc8, 0x80));
      break;
    case TimeOfDay::Dusk:
      sky.setColorAt(0, QColor(0x2c, 0x2f, 0x78));
      sky.setColorAt(0.6, QColor(0x7a, 0x5c, 0xa8));
      sky.setColorAt(1, QColor(0xe0, 0x9c, 0xb8));
      break;
    case TimeOfDay::Night:
      sky.setColorAt(0, QColor(0x10, 0x16, 0x48));
      sky.setColorAt(1, QColor(0x3a, 0x4a, 0x9a));
      break;
  }
  p.fillRect(area, sky);
}

void paintSun(QPainter& p, QPointF centre, double radius, bool smiling) {
  ink::glow(p, centre, radius * 2.4, QColor(255, 240, 150, 130));
  // Twelve rays stand 30 degrees apart. dir points outwards and side is at right angles to it,
  // giving each triangle its base. With radius 50 a ray runs from 55 to 77.5 from the centre and
  // is 20 wide, leaving a small gap around the disc.
  for (int i = 0; i < 12; ++i) {
    const double a = i * std::numbers::pi / 6;
    const QPointF dir(std::cos(a), std::sin(a));
    const QPointF side(-dir.y(), dir.x());
    ink::fill(p,
              ink::polygon({centre + dir * radius * 1.1 + side * radius * 0.2,
                            centre + dir * radius * 1.55,
                            centre + dir * radius * 1.1 - side * radius * 0.2}),
              QColor(0xff, 0xb8, 0x30), radius * 0.06);
  }
  // The bright spot is shifted up and to the left, which makes the disc look round. The gradient
  // ends before the far lower right edge, and its last colour carries on from there.
  QRadialGradient disc(centre - QPointF(radius * 0.3, radius * 0.3), radius * 1.3);
  disc.setColorAt(0, QColor(0xff, 0xf4, 0x90));
  disc.setColorAt(1, QColor(0xff, 0xc0, 0x20));
  ink::fill(p, ink::circle(centre, radius), disc, radius * 0.07);
  if (!smiling) return;
  ink::eye(p, centre + QPointF(-radius * 0.33, -radius * 0.15), radius * 0.16, {0, 0});
  ink::eye(p, centre + QPointF(radius * 0.33, -radius * 0.15), radius * 0.16, {0, 0});
  ink::cheek(p, centre + QPointF(-radius * 0.55, radius * 0.2), radius * 0.2);
  ink::cheek(p, centre + QPointF(radius * 0.55, radius * 0.2), radius * 0.2);
  ink::smile(p, centre + QPointF(0, radius * 0.25), radius * 0.6, radius * 0.15, radius * 0.08);
}

void paintSettingSun(QPainter& p, QPointF centre, double radius) {
  ink::glow(p, centre, radius * 2.6, QColor(255, 190, 120, 150));
  QRadialGradient disc(centre, radius);
  disc.setColorAt(0, QColor(0xff, 0xe0, 0x90));
  disc.setColorAt(1, QColor(0xff, 0x8a, 0x40));
  ink::fill(p, ink::circle(centre, radius), disc, 0);
}

void paintMoon(QPainter& p, QPointF centre, double radius) {
  ink::glow(p, centre, radius * 3, QColor(255, 250, 210, 90));
  QPainterPath moon = ink::circle(centre, radius);
  // Cutting an offset circle out of the disc leaves a crescent that is thickest at the lower left.
  // For radius 50 the cut has radius 45 and is moved 27.5 right and 15 up, so the thickest part is
  // about 36.
  moon = moon.subtracted(ink::circle(centre + QPointF(radius * 0.55, -radius * 0.3), radius * 0.9));
  ink::fill(p, moon, QColor(0xff, 0xe8, 0x8a), radius * 0.08);
}

void paintStars(QPainter& p, const QRectF& area, ArtRandom& random, int count) {
  for (int i = 0; i < count; ++i) {
    const QPointF at(random.between(area.left(), area.right()),
                     random.between(area.top(), area.bottom()));
    // Size decides the kind of star: above 4 it gets a glow and four points, otherwise it is a
    // plain dot. Three values are drawn either way, so changing the limit does not shift the stars
    // that follow.
    const double size = random.between(1.5, 5.5);
    if (size > 4.0) {
      ink::glow(p, at, size * 2.5, QColor(255, 255, 220, 90));
      ink::fillPlain(p, ink::star(at, size * 1.6, size * 0.45, 4), QColor(0xff, 0xfa, 0xd8));
    } else {
      ink::fillPlain(p, ink::circle(at, size * 0.5), QColor(255, 255, 240, 220));
    }
  }
}

void paintCloud(QPainter& p, QPointF centre, double width, const QColor& colour) {
  // All parts are measured in tenths of the width. The base ellipse is the widest and reaches 4.6
  // tenths to either side, so a cloud of width 120 is really about 110 across.
  const double u = width / 10.0;
  QPainterPath cloud = ink::ellipse(centre + QPointF(0, u * 0.6), u * 4.6, u * 1.6);
  // Joining the puffs into one path gives a single outline around the cloud. Filled one by one,
  // they would show lines where they overlap.
  cloud = cloud.united(ink::circle(centre + QPointF(-u * 2.2, 0), u * 1.8));
  cloud = cloud.united(ink::circle(centre + QPointF(u * 0.2, -u * 1.0), u * 2.5));
  cloud = cloud.united(ink::circle(centre + QPointF(u * 2.6, 0.2 * u), u * 1.7));
  ink::fill(p, cloud,
            ink::vertical(centre.y() - u * 3, centre.y() + u * 2, colour, colour.darker(112)),
            std::max(1.5, u * 0.22));
}

void paintRainbow(QPainter& p, QPointF centre, double radius, double bandWidth) {
  const QColor bands[] = {QColor(0xff, 0x6b, 0x6b), QColor(0xff, 0xb3, 0x47),
                          QColor(0xff, 0xe8, 0x5c), QColor(0x7c, 0xd9, 0x6b),
                          QColor(0x5c, 0xb8, 0xff), QColor(0xa0, 0x7c, 0xe8)};
  p.save();
  p.setOpacity(0.8);
  double r = radius;
  // The radius shrinks by one band width each time, so the stripes touch without overlapping. With
  // radius 300 and width 16 they are centred on 300 down to 220, and the radius must stay well
  // above five band widths.
  for (const QColor& band : bands) {
    QPainterPath arc;
    // arcMoveTo starts the path on the left foot; without it arcTo would add a line from the
    // origin. The negative sweep goes clockwise over the top to the right foot, and flat caps end
    // both feet level with the centre.
    arc.arcMoveTo(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), 180);
    arc.arcTo(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), 180, -180);
    ink::stroke(p, arc, band, bandWidth, Qt::FlatCap);
    r -= bandWidth;
  }
  p.restore();
}

}  // namespace zorvik
