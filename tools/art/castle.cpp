/*
 * Draws castles, single towers and strings of flags from simple filled shapes, each painted from
 * back to front so that later shapes hide the joints of earlier ones. Castles and single towers
 * share one round tower routine, which adds its own window, roof and pennant. Heights are negative
 * because y grows downwards, with the foot of a building at its base point. Only the castle moves
 * and scales the painter, and it restores it at the end.
 */
#include "tools/art/castle.h"

#include "tools/art/ink.h"

namespace zorvik {
namespace {

const QColor Wood(0x9a, 0x5e, 0x34);
const QColor NightWindow(0xff, 0xd8, 0x6a);
const QColor DayWindow(0x4a, 0x3a, 0x5a);

// The flag hides the colour function lit() inside this body, so the window colours do not change
// with the time of day.
void paintWindow(QPainter& p, QPointF centre, double w, double h, bool lit) {
  QPainterPath window;
  window.moveTo(centre + QPointF(-w / 2, h / 2));
  window.lineTo(centre + QPointF(-w / 2, -h / 2 + w / 2));
  // The arch is a half circle of diameter w, swept clockwise from the left side over the top. For
  // w 18 and h 28 the sides run from 14 up to -5 and the arch tops out at -14.
  window.arcTo(QRectF(centre.x() - w / 2, centre.y() - h / 2, w, w), 180, -180);
  window.lineTo(centre + QPointF(w / 2, h / 2));
  window.closeSubpath();
  if (lit) ink::glow(p, centre, w * 2.2, QColor(255, 210, 110, 110));
  ink::fill(p, window, lit ? NightWindow : DayWindow, 2);
}

// The pole and flag have fixed sizes in the painter's current units, so they shrink with a scaled
// castle but not with a narrower tower.
void paintPennant(QPainter& p, QPointF top, const QColor& colour) {
  ink::stroke(
      p,
      [&] {
        QPainterPath pole;
        pole.moveTo(top);
        pole.lineTo(top + QPointF(0, -34));
        return pole;
      }(),
      ink::Outline, 2.5);
  QPainterPath flag;
  flag.moveTo(top + QPointF(0, -34));
  flag.quadTo(top + QPointF(14, -36), top + QPointF(26, -28));
  flag.quadTo(top + QPointF(14, -22), top + QPointF(0, -22));
  flag.closeSubpath();
  ink::fill(p, flag, colour, 2);
}

void paintBattlements(QPainter& p, double left, double right, double top, const QColor& wall) {
  const double merlon = 16;
  // Teeth and gaps are equally wide. From -110 to 110 this gives seven teeth, starting at -110,
  // -78 and so on to 82; the half unit forgives rounding when a tooth ends exactly at the right
  // edge.
  for (double x = left; x + merlon <= right + 0.5; x += merlon * 2) {
    ink::fill(p, ink::polygon({{x, top}, {x, top - 14}, {x + merlon, top - 14}, {x + merlon, top}}),
              wall, 2.5);
  }
}

// Reads only the colours and the two flags of the castle; place and size come from base, width and
// height.
void paintRoundTower(QPainter& p, QPointF base, double width, double height, const Castle& c,
                     TimeOfDay time) {
  const QColor wall = lit(c.walls, time);
  const QRectF body(base.x() - width / 2, base.y() - height, width, height);
  QLinearGradient shade(body.left(), 0, body.right(), 0);
  shade.setColorAt(0, wall.lighter(104));
  shade.setColorAt(0.7, wall);
  shade.setColorAt(1, wall.darker(115));
  QPainterPath tower;
  tower.addRect(body);
  ink::fill(p, tower, shade);
  paintWindow(p, {base.x(), base.y() - height * 0.6}, width * 0.28, width * 0.42, c.litWindows);
  const double roofBase = base.y() - height;
  const QColor roof = lit(c.roofs, time);
  // The roof sticks out 0.12 of the width on each side and is 1.25 widths high, so a tower 60 by
  // 190 peaks at 265 above its base.
  QPainterPath cone = ink::polygon({{base.x() - width * 0.62, roofBase},
                                    {base.x(), roofBase - width * 1.25},
                                    {base.x() + width * 0.62, roofBase}});
  ink::fill(p, cone,
            ink::vertical(roofBase - width * 1.25, roofBase, roof.lighter(125), roof.darker(110)));
  if (c.snowy) {
    // The lower corners lie on the roof's slope: 0.4 of 1.25 down from the peak, the half width is
    // 0.62 * 0.32, about 0.2.
    ink::fill(p,
              ink::polygon({{base.x() - width * 0.2, roofBase - width * 0.85},
                            {base.x(), roofBase - width * 1.25},
                            {base.x() + width * 0.2, roofBase - width * 0.85},
                            {base.x(), roofBase - width * 0.92}}),
              lit(Qt::white, time), 2);
  }
  paintPennant(p, {base.x(), roofBase - width * 1.25}, lit(QColor(0xff, 0xd0, 0x3a), time));
}

}  // namespace

void paintCastle(QPainter& p, const Castle& c, TimeOfDay time) {
  p.save();
  p.translate(c.at);
  p.scale(c.size, c.size);
  const Castle local{{0, 0}, 1.0, c.roofs, c.walls, c.litWindows, c.snowy};
  const QColor wall = lit(c.walls, time);
  // The middle tower comes first and starts at -70, so the wall, which reaches up to -110, hides
  // its lowest 40 units.
  paintRoundTower(p, {0, -70}, 56, 150, local, time);
  const QRectF keep(-110, -110, 220, 110);
  QPainterPath wallPath;
  wallPath.addRect(keep);
  ink::fill(p, wallPath,
            ink::vertical(keep.top(), keep.bottom(), wall.lighter(104), wall.darker(108)));
  paintBattlements(p, -110, 110, -110, wall);
  for (double x : {-70.0, 70.0}) paintWindow(p, {x, -72}, 18, 28, c.litWindows);
  QPainterPath gate;
  gate.moveTo(-26, 0);
  gate.lineTo(-26, -38);
  gate.arcTo(QRectF(-26, -64, 52, 52), 180, -180);
  gate.lineTo(26, 0);
  gate.closeSubpath();
  ink::fill(p, gate, lit(Wood, time));
  for (double x : {-13.0, 0.0, 13.0}) {
    QPainterPath plank;
    plank.moveTo(x, -2);
    // The middle line may go higher because the arch peaks at -64 there, but is only about 60 high
    // at 13 to either side.
    plank.lineTo(x, x == 0 ? -60 : -52);
    ink::stroke(p, plank, lit(Wood.darker(140), time), 2);
  }
  // The side towers cover the ends of the wall, so they must follow it.
  paintRoundTower(p, {-120, 0}, 60, 190, local, time);
  paintRoundTower(p, {120, 0}, 60, 190, local, time);
  if (c.snowy) {
    // These are the left edges of the teeth from paintBattlements. A change to the wall or the
    // tooth width needs a new list here.
    for (double x : {-110.0, -78.0, -46.0, -14.0, 18.0, 50.0, 82.0}) {
      ink::fill(p, ink::ellipse({x + 8, -125}, 10, 4), lit(Qt::white, time), 1.5);
    }
  }
  p.restore();
}

void paintTower(QPainter& p, QPointF base, double height, const QColor& roof, TimeOfDay time,
                bool balcony) {
  const double width = height * 0.3;
  Castle style;
  style.roofs = roof;
  paintRoundTower(p, base, width, height, style, time);
  if (balcony) {
    const double y = base.y() - height * 0.72;
    ink::fill(p,
              ink::polygon({{base.x() - width * 0.75, y},
                            {base.x() + width * 0.75, y},
                            {base.x() + width * 0.62, y + 14},
                            {base.x() - width * 0.62, y + 14}}),
              lit(style.walls.darker(110), time), 2.5);
  }
}

void paintBunting(QPainter& p, QPointF from, QPointF to, double sag) {
  QPainterPath string;
  string.moveTo(from);
  // A quadratic curve gets only halfway to its control point, so the point is pulled down by twice
  // the sag.
  const QPointF mid = (from + to) / 2 + QPointF(0, sag * 2);
  string.quadTo(mid, to);
  ink::stroke(p, string, ink::Outline, 2);
  const QColor colours[] = {QColor(0xff, 0x5c, 0x6c), QColor(0xff, 0xd0, 0x40),
                            QColor(0x50, 0xb8, 0xff), QColor(0x70, 0xd8, 0x70),
                            QColor(0xc0, 0x8c, 0xff)};
  constexpr int Flags = 11;
  // Counting from 1 to 10 leaves both ends of the string without a flag.
  for (int i = 1; i < Flags; ++i) {
    const QPointF at = string.pointAtPercent(static_cast<double>(i) / Flags);
    ink::fill(p, ink::polygon({at + QPointF(-9, 0), at + QPointF(9, 0), at + QPointF(0, 18)}),
              colours[i % 5], 1.8);
  }
}

}  // namespace zorvik
