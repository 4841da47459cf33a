/*
 * Paints the scenery: hills, mountains, trees, flowers, mushrooms and drifting leaves. Hills and
 * mountains span a fixed canvas width, while the other pieces are placed by a base point, a centre
 * or an area. Season picks colours and shapes, and the time of day is applied by passing colours
 * through lit. Random variety comes from the caller's ArtRandom, so the calls that take one share
 * its state. Nothing is sorted by depth: later drawing covers earlier, so callers paint from far
 * to near.
 */
#include "tools/art/landscape.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "tools/art/art_random.h"
#include "tools/art/ink.h"

namespace zorvik {
namespace {

// Canvas size in painter units that hills and mountains count on; a painter with another logical
// size needs scaling first.
constexpr double Width = 640.0;
constexpr double Height = 640.0;

QPainterPath hillBand(double top, double amplitude, double phase, double bottom) {
  QPainterPath band;
  band.moveTo(-10, bottom + 10);
  band.lineTo(-10, top);
  constexpr int Steps = 64;
  for (int i = 0; i <= Steps; ++i) {
    const double x = -10 + (Width + 20) * i / Steps;
    const double y = top + amplitude * std::sin(x / 110.0 + phase) +
                     amplitude * 0.45 * std::sin(x / 47.0 + phase * 2.3);
    band.lineTo(x, y);
  }
  band.lineTo(Width + 10, bottom + 10);
  band.closeSubpath();
  return band;
}

QColor leafColour(Season season) {
  switch (season) {
    case Season::Spring:
      return QColor(0x7c, 0xd0, 0x5a);
    case Season::Summer:
      return QColor(0x4c, 0xb0, 0x4a);
    case Season::Autumn:
      return QColor(0xf0, 0x98, 0x2c);
    case Season::Winter:
      return QColor(0x3e, 0x80, 0x6a);
  }
  // Reached only by a value outside the four seasons, which then gets the summer green;
  // grassColour ends the same way.
  return QColor(0x4c, 0xb0, 0x4a);
}

}  // namespace

QColor grassColour(Season season) {
  switch (season) {
    case Season::Spring:
      return QColor(0x8a, 0xd8, 0x62);
    case Season::Summer:
      return QColor(0x6c, 0xc4, 0x4c);
    case Season::Autumn:
      return QColor(0xb8, 0xc0, 0x50);
    case Season::Winter:
      return QColor(0xf0, 0xf6, 0xff);
  }
  return QColor(0x6c, 0xc4, 0x4c);
}

void paintHills(QPainter& p, double horizon, double nearTop, Season season, TimeOfDay time,
                ArtRandom& random) {
  const QColor grass = grassColour(season);
  // Winter grass is nearly white, so the far hills get a bluish tone of their own to stand apart
  // from the near ones.
  const QColor far = season == Season::Winter ? QColor(0xd8, 0xe6, 0xf8) : grass.darker(115);
  const double phase = random.between(0, 6.28);
  const QPainterPath back = hillBand(horizon, 18, phase, Height);
  ink::fill(p, back,
            ink::vertical(horizon - 20, nearTop + 40, lit(far.lighter(108), time),
                          lit(far.darker(110), time)),
            2.5);
  // Shares the one random phase but is shifted by 2.0, so the near crests do not repeat the far
  // ones.
  const QPainterPath front = hillBand(nearTop, 14, phase + 2.0, Height);
  ink::fill(p, front,
            ink::vertical(nearTop - 20, Height, lit(grass.lighter(110), time),
                          lit(grass.darker(118), time)),
            2.5);
}

// Walks from left to right, painting each mountain whole, cap included, so the next one overlaps
// it properly. Starting at -60 and running past the right edge leaves no gap at the sides.
void paintMountains(QPainter& p, double baseY, const QColor& rock, TimeOfDay time,
                    ArtRandom& random, bool snowCaps) {
  double x = -60;
  while (x < Width + 60) {
    const double half = random.between(90, 150);
    const double peakHeight = random.between(150, 260);
    const QPointF peak(x + half, baseY - peakHeight);
    // The two points beside the peak lie flatter than the slopes, which blunts the tip.
    const QPainterPath mountain = ink::polygon({{x, baseY + 5},
                                                peak + QPointF(-6, 4),
                                                peak,
                                                peak + QPointF(6, 4),
                                                {x + 2 * half, baseY + 5}});
    ink::fill(
        p, mountain,
        ink::vertical(peak.y(), baseY, lit(rock.lighter(115), time), lit(rock.darker(115), time)),
        2.5);
    if (snowCaps) {
      const double capDepth = peakHeight * 0.3;
      // Similar triangles keep the cap's corners on the slopes: half 100 and height 200 give a cap
      // 60 deep and 30 to each side.
      const double capHalf = half * capDepth / peakHeight;
      std::vector<QPointF> cap = {peak, {peak.x() + capHalf, peak.y() + capDepth}};
      // Goes from right to left to carry on round the outline from the right corner; counting up
      // would make it cross itself. In that example the snow edge zigzags through x = 22.5, 15,
      // 7.5, 0, -7.5 and -15 from the peak.
      for (int i = 3; i >= 1; --i) {
        const double cx = peak.x() - capHalf + 2 * capHalf * i / 4;
        cap.emplace_back(cx + capHalf / 4, peak.y() + capDepth * 0.8);
        cap.emplace_back(cx, peak.y() + capDepth * (i % 2 ? 1.05 : 0.9));
      }
      cap.emplace_back(peak.x() - capHalf, peak.y() + capDepth);
      ink::fill(p, ink::polygon(cap), lit(QColor(0xfa, 0xfc, 0xff), time), 2);
    }
    // A mountain is 2 * half wide and the step is at most 1.6 * half, so neighbours always
    // overlap. With half = 100 the next one starts 110 to 160 further on.
    x += half * random.between(1.1, 1.6);
  }
}

void paintPine(QPainter& p, QPointF base, double height, Season season, TimeOfDay time) {
  const double w = height * 0.42;
  ink::fill(p,
            ink::polygon({base + QPointF(-w * 0.12, 0), base + QPointF(-w * 0.12, -height * 0.2),
                          base + QPointF(w * 0.12, -height * 0.2), base + QPointF(w * 0.12, 0)}),
            lit(QColor(0x8a, 0x5a, 0x3a), time), 2);
  const QColor needles =
      lit(season == Season::Autumn ? QColor(0x3f, 0x8f, 0x5a) : QColor(0x3a, 0x9a, 0x5c), time);
  // Painted from the bottom up, so each tier covers the tip of the one below. At height 100 they
  // span 15 to 57, 39 to 81 and 63 to 105 above the base, so the top stands slightly above
  // `height`.
  for (int tier = 0; tier < 3; ++tier) {
    const double bottom = base.y() - height * (0.15 + tier * 0.24);
    const double top = bottom - height * 0.42;
    const double half = w * (1.0 - tier * 0.22);
    const QPainterPath layer =
        ink::polygon({{base.x() - half, bottom}, {base.x(), top}, {base.x() + half, bottom}});
    ink::fill(p, layer, ink::vertical(top, bottom, needles.lighter(125), needles.darker(110)), 2);
    if (season == Season::Winter) {
      ink::fill(p,
                ink::polygon({{base.x() - half * 0.45, top + (bottom - top) * 0.45},
                              {base.x(), top},
                              {base.x() + half * 0.45, top + (bottom - top) * 0.45},
                              {base.x() + half * 0.15, top + (bottom - top) * 0.38},
                              {base.x() - half * 0.1, top + (bottom - top) * 0.5}}),
                lit(Qt::white, time), 1.5);
    }
  }
}

void paintLeafyTree(QPainter& p, QPointF base, double height, Season season, TimeOfDay time,
                    bool fruit) {
  const double w = height * 0.6;
  QPainterPath trunk;
  trunk.moveTo(base + QPointF(-w * 0.12, 0));
  trunk.quadTo(base + QPointF(-w * 0.05, -height * 0.3), base + QPointF(-w * 0.08, -height * 0.5));
  trunk.lineTo(base + QPointF(w * 0.08, -height * 0.5));
  trunk.quadTo(base + QPointF(w * 0.05, -height * 0.3), base + QPointF(w * 0.12, 0));
  trunk.closeSubpath();
  ink::fill(p, trunk, lit(QColor(0x9a, 0x64, 0x3c), time), 2);
  // Winter trees get two bare branches and return before the crown, so `fruit` has no effect on
  // them.
  if (season == Season::Winter) {
    for (int side : {-1, 1}) {
      QPainterPath branch;
      branch.moveTo(base + QPointF(0, -height * 0.45));
      branch.quadTo(base + QPointF(side * w * 0.2, -height * 0.7),
                    base + QPointF(side * w * 0.35, -height * 0.85));
      // The wide dark stroke goes first; the 3.5 stroke on top leaves 1.25 of it showing on each
      // side as an outline.
      ink::stroke(p, branch, ink::Outline, 6);
      ink::stroke(p, branch, lit(QColor(0x9a, 0x64, 0x3c), time), 3.5);
    }
    return;
  }
  // The crown reaches down to about 0.45 of the height, below the trunk's top at 0.5, so it hides
  // the join.
  const QPointF c = base + QPointF(0, -height * 0.68);
  const QPainterPath crown =
      ink::blob({c + QPointF(-w * 0.5, w * 0.1), c + QPointF(-w * 0.42, -w * 0.32),
                 c + QPointF(-w * 0.1, -w * 0.52), c + QPointF(w * 0.3, -w * 0.45),
                 c + QPointF(w * 0.52, -w * 0.08), c + QPointF(w * 0.38, w * 0.3),
                 c + QPointF(0, w * 0.38), c + QPointF(-w * 0.35, w * 0.32)});
  const QColor leaves = lit(leafColour(season), time);
  ink::fill(
      p, crown,
      ink::vertical(c.y() - w * 0.5, c.y() + w * 0.4, leaves.lighter(125), leaves.darker(112)),
      2.5);
  ink::fillPlain(p, ink::ellipse(c + QPointF(-w * 0.15, -w * 0.2), w * 0.18, w * 0.1),
                 QColor(255, 255, 255, 50));
  if (fruit) {
    const QPointF spots[] = {
        {-0.25, -0.05}, {0.15, -0.25}, {0.28, 0.12}, {-0.05, 0.18}, {-0.3, -0.3}};
    for (const QPointF& s : spots) {
      ink::fill(p, ink::circle(c + s * w, w * 0.055), lit(QColor(0xe8, 0x3a, 0x3a), time), 1.5);
    }
  }
}

void paintBlossomTree(QPainter& p, QPointF base, double height, TimeOfDay time) {
  // Borrows the bare winter tree for its trunk and branches, then lays the blossom crown over
  // them.
  paintLeafyTree(p, base, height, Season::Winter, time);
  const double w = height * 0.6;
  const QPointF c = base + QPointF(0, -height * 0.7);
  const QPointF puffs[] = {{-0.35, 0.05}, {0.0, -0.25}, {0.35, 0.0}, {-0.15, 0.2}, {0.2, 0.22}};
  QPainterPath crown;
  // Merging the puffs first gives one fluffy outline instead of five overlapping circles.
  for (const QPointF& puff : puffs) crown = crown.united(ink::circle(c + puff * w, w * 0.3));
  const QColor pink = lit(QColor(0xff, 0xb8, 0xd2), time);
  ink::fill(p, crown,
            ink::vertical(c.y() - w * 0.5, c.y() + w * 0.5, pink.lighter(110), pink.darker(108)),
            2.5);
  for (int i = 0; i < 14; ++i) {
    // Each step turns 2.4 radians, about 137.5 degrees, while the distance grows, so the flowers
    // spread over the crown instead of lining up.
    const double a = i * 2.4;
    const QPointF at = c + QPointF(std::cos(a) * w * (0.15 + 0.03 * i), std::sin(a) * w * 0.03 * i);
    paintFlower(p, at, w * 0.04, QColor(0xff, 0xe4, 0xee));
  }
}

void paintFlower(QPainter& p, QPointF centre, double radius, const QColor& petals) {
  for (int i = 0; i < 5; ++i) {
    const double a = i * 2 * std::numbers::pi / 5 - std::numbers::pi / 2;
    // Petals reach 1.3 times `radius` from the centre, so leave that much room. The line never
    // gets thinner than 0.8, which takes effect below a radius of about 6.7.
    ink::fill(
        p, ink::circle(centre + QPointF(std::cos(a), std::sin(a)) * radius * 0.75, radius * 0.55),
        petals, std::max(0.8, radius * 0.12));
  }
  ink::fill(p, ink::circle(centre, radius * 0.45), QColor(0xff, 0xd8, 0x40),
            std::max(0.8, radius * 0.12));
}

void paintFlowers(QPainter& p, const QRectF& area, ArtRandom& random, int count) {
  const QColor colours[] = {QColor(0xff, 0x8a, 0xb0), QColor(0xff, 0xff, 0xff),
                            QColor(0xb0, 0x90, 0xff), QColor(0xff, 0xd0, 0x40),
                            QColor(0xff, 0x80, 0x60)};
  for (int i = 0; i < count; ++i) {
    const QPointF at(random.between(area.left(), area.right()),
                     random.between(area.top(), area.bottom()));
    // Depth is 0 at the top of the area and 1 at the bottom, so nearer flowers grow from radius 4
    // to 9. The minimum of 1.0 avoids dividing by zero for a flat area.
    const double depth = (at.y() - area.top()) / std::max(1.0, area.height());
    // The 5 has to match the number of colours above.
    paintFlower(p, at, 4.0 + 5.0 * depth, colours[random.below(5)]);
  }
}

void paintMushroom(QPainter& p, QPointF base, double height, const QColor& cap) {
  const double w = height * 0.9;
  ink::fill(p,
            ink::polygon({base + QPointF(-w * 0.16, 0), base + QPointF(-w * 0.12, -height * 0.55),
                          base + QPointF(w * 0.12, -height * 0.55), base + QPointF(w * 0.16, 0)}),
            QColor(0xfa, 0xf0, 0xdc), 2);
  QPainterPath top;
  // The cap starts at 0.45 of the height, below the stem's top at 0.55, so it must be painted
  // after the stem to cover its end. Its curve peaks at about 0.94 of the height.
  top.moveTo(base + QPointF(-w * 0.5, -height * 0.45));
  top.cubicTo(base + QPointF(-w * 0.5, -height * 1.1), base + QPointF(w * 0.5, -height * 1.1),
              base + QPointF(w * 0.5, -height * 0.45));
  top.closeSubpath();
  ink::fillShaded(p, top, cap, 2);
  for (const QPointF& spot : {QPointF(-0.22, -0.68), QPointF(0.18, -0.78), QPointF(0.02, -0.56)}) {
    ink::fillPlain(p, ink::circle(base + QPointF(spot.x() * w, spot.y() * height), w * 0.07),
                   Qt::white);
  }
}

void paintFallingLeaves(QPainter& p, const QRectF& area, ArtRandom& random, int count) {
  const QColor colours[] = {QColor(0xf0, 0x8a, 0x24), QColor(0xe0, 0x5a, 0x2a),
                            QColor(0xf4, 0xc0, 0x30)};
  for (int i = 0; i < count; ++i) {
    const QPointF at(random.between(area.left(), area.right()),
                     random.between(area.top(), area.bottom()));
    p.save();
    // Moving before turning spins the leaf around its own middle, as its shape is centred on the
    // origin; the other order would swing its position around the canvas corner. The save and
    // restore keep one leaf's transform from adding to the next.
    p.translate(at);
    p.rotate(random.between(0, 360));
    QPainterPath leaf;
    leaf.moveTo(-8, 0);
    leaf.quadTo(0, -7, 8, 0);
    leaf.quadTo(0, 7, -8, 0);
    ink::fill(p, leaf, colours[random.below(3)], 1.5);
    p.restore();
  }
}

}  // namespace zorvik
