/*
 * Draws a dragon from a description of its pose, coat, size and extras such as fire or a waving
 * arm. The main function sets up the coordinates once and then calls the part painters from back
 * to front: far wing, tail, far leg, body, near leg, arm, near wing and head. Each part is laid
 * out for a dragon that faces right with the ground near y 0 and heights negative, and mirroring
 * is left to the painter's scale. The parts share no state except the painter, so their order
 * alone decides what covers what.
 */
#include "tools/art/dragon.h"

#include <QRadialGradient>
#include <cmath>

#include "tools/art/ink.h"

namespace zorvik {

namespace coats {
// The colours are given by position, so their order must follow that of DragonCoat. The painters
// below use a coat's body, belly and wings.
DragonCoat green() {
  return {QColor(0x7c, 0xc8, 0x5a), QColor(0xf8, 0xec, 0xb0), QColor(0xf2, 0x9a, 0x5c)};
}
DragonCoat blue() {
  return {QColor(0x5e, 0xa6, 0xf0), QColor(0xdc, 0xf2, 0xfa), QColor(0x8e, 0xe0, 0xc4)};
}
DragonCoat orange() {
  return {QColor(0xf6, 0x9e, 0x3c), QColor(0xff, 0xf0, 0xb8), QColor(0xfa, 0xd4, 0x48)};
}
DragonCoat purple() {
  return {QColor(0xa8, 0x80, 0xea), QColor(0xf2, 0xe4, 0xff), QColor(0xff, 0xa0, 0xc8)};
}
DragonCoat red() {
  return {QColor(0xee, 0x6c, 0x5e), QColor(0xff, 0xe4, 0xac), QColor(0xff, 0xc4, 0x52)};
}
DragonCoat pink() {
  return {QColor(0xf6, 0x9c, 0xc6), QColor(0xff, 0xf0, 0xf6), QColor(0xb8, 0xa2, 0xff)};
}
DragonCoat teal() {
  return {QColor(0x46, 0xc2, 0xb0), QColor(0xf0, 0xff, 0xe0), QColor(0xff, 0xd2, 0x60)};
}
DragonCoat gold() {
  return {QColor(0xf2, 0xc8, 0x3e), QColor(0xff, 0xf8, 0xd8), QColor(0xff, 0x8e, 0x5e)};
}
}  // namespace coats

namespace {

const QColor HornColour(0xfb, 0xf0, 0xd6);
constexpr double FlightLeanDegrees = 16;

// The two control points stand between the ends, in the same order as in cubicTo.
QPainterPath curve(QPointF a, QPointF c1, QPointF c2, QPointF b) {
  QPainterPath path;
  path.moveTo(a);
  path.cubicTo(c1, c2, b);
  return path;
}

void paintWing(QPainter& p, const DragonCoat& coat, double lift, double span, bool behind) {
  // The wing grows from the shoulder; `lift` raises its tip, `span` widens it.
  const QPointF shoulder(-8, -112);
  // With span 1 the tip is at -75, -200 when lift is 0 and at -75, -240 when it is 1. The baby's
  // span of -0.6 pulls it in to -27.
  const QPointF tip(-45 - 30 * span, -200 - 40 * lift);
  QPainterPath wing;
  wing.moveTo(shoulder);
  wing.cubicTo(QPointF(-10, -160 - 20 * lift), QPointF(-25, -190 - 30 * lift), tip);
  const QPointF scallops[] = {{-75 - 40 * span, -165 - 20 * lift},
                              {-75 - 30 * span, -128 - 8 * lift},
                              {-50 - 10 * span, -105}};
  QPointF from = tip;
  for (const QPointF& to : scallops) {
    const QPointF mid = (from + to) / 2;
    // Pulling the control point 22 percent of the way to the shoulder makes each edge curve
    // inwards, like skin stretched between bones.
    const QPointF inward = (shoulder - mid) * 0.22;
    wing.quadTo(mid + inward, to);
    from = to;
  }
  wing.quadTo(QPointF(-30, -100), shoulder);
  wing.closeSubpath();
  const QColor colour = behind ? coat.wings.darker(125) : coat.wings;
  ink::fill(p, wing, ink::vertical(tip.y(), -100, colour.lighter(120), colour.darker(108)));
  // The bones end at the same points as the edge curves, so a change to the list moves both
  // together.
  for (const QPointF& to : scallops) {
    QPainterPath bone;
    bone.moveTo(shoulder + QPointF(-6, -6));
    bone.quadTo((shoulder + to) / 2 + QPointF(0, -12), to);
    ink::stroke(p, bone, colour.darker(140), 2.2);
  }
}

// A larger swing lifts the end: it is at -80 for 0 and at -100 for the 0.8 used in flight.
void paintTail(QPainter& p, const DragonCoat& coat, double swing) {
  const QPainterPath line =
      curve({-30, -48}, {-90, -5}, {-150, -20 - 20 * swing}, {-165, -80 - 25 * swing});
  ink::fillShaded(p, ink::taper(line, 40, 10), coat.body);
  const QPointF end = line.pointAtPercent(1.0);
  ink::fill(p,
            ink::blob({end + QPointF(-4, 6), end + QPointF(-16, -6), end + QPointF(-2, -26),
                       end + QPointF(14, -8), end + QPointF(6, 6)}),
            coat.wings);
  // The spikes shrink towards the tip, with s at 7.8, 7 and 6.2. They point straight up instead of
  // turning with the tail.
  for (double t : {0.3, 0.5, 0.7}) {
    const QPointF at = line.pointAtPercent(t);
    const double s = 9 - 4 * t;
    ink::fill(p,
              ink::polygon({at + QPointF(-s, -s * 0.2), at + QPointF(0, -s * 2.1),
                            at + QPointF(s, -s * 0.2)}),
              coat.wings, 2);
  }
}

void paintLeg(QPainter& p, const DragonCoat& coat, QPointF hip, bool behind, bool tucked) {
  const QColor colour = behind ? coat.body.darker(118) : coat.body;
  // A tucked foot trails behind the hip; a standing one is set slightly forward and lower.
  const QPointF foot = tucked ? hip + QPointF(-18, 18) : hip + QPointF(6, 22);
  ink::fillShaded(p, ink::ellipse(hip, 21, 25), colour);
  ink::fillShaded(p, ink::ellipse(foot, 24, 11), colour);
  if (!behind) {
    for (int i = 0; i < 3; ++i) {
      ink::fill(
          p,
          ink::ellipse(foot + QPointF(tucked ? -18 + i * 7 : 10 + i * 7, 2 - std::abs(i - 1) * 2),
                       3.5, 3),
          HornColour, 1.5);
    }
  }
}

void paintBody(QPainter& p, const DragonCoat& coat) {
  const QPainterPath body = ink::blob({{-50, -60},
                                       {-40, -105},
                                       {0, -122},
                                       {40, -100},
                                       {52, -55},
                                       {35, -20},
                                       {-5, -12},
                                       {-40, -25}});
  // The belly, its stripes and the back spikes are painted on top of this shape.
  ink::fillShaded(p, body, coat.body);
  const QPainterPath belly =
      ink::blob({{-8, -100}, {22, -98}, {40, -60}, {30, -24}, {2, -18}, {-16, -50}});
  ink::fill(p, belly, ink::vertical(-100, -18, coat.belly.lighter(105), coat.belly.darker(108)),
            2.5);
  for (int i = 1; i <= 4; ++i) {
    const double y = -100 + i * 17;
    QPainterPath stripe;
    stripe.moveTo(-10 + i * 1.5, y);
    // The right ends follow the belly's edge: 33, 36, 33 and 30 for the four stripes.
    stripe.quadTo(14, y + 6, 36 - std::abs(i - 2) * 3, y - 2);
    ink::stroke(p, stripe, coat.belly.darker(130), 2);
  }
  for (int i = 0; i < 4; ++i) {
    // With y growing downwards, 180 degrees is behind and 270 straight up, so 205 to 265 runs up
    // the back towards the neck.
    const double a = (205 + i * 20) * 3.14159265 / 180;
    // The bases lie on an ellipse of 50 by 58 around -2, -68, close to the body's outline. The
    // spike at 205 degrees starts at about -47, -92 and points away from the centre.
    const QPointF base(std::cos(a) * 50 - 2, std::sin(a) * 58 - 68);
    const QPointF out(std::cos(a), std::sin(a));
    const QPointF side(-out.y(), out.x());
    ink::fill(p, ink::polygon({base + side * 9, base + out * 17, base - side * 9}), coat.wings, 2);
  }
}

void paintHead(QPainter& p, const Dragon& d) {
  const DragonCoat& coat = d.coat;
  for (const auto& [root, tip] : {std::pair{QPointF(22, -192), QPointF(2, -232)},
                                  std::pair{QPointF(44, -198), QPointF(34, -240)}}) {
    // The bend sits 6 units behind the middle of the horn, so it bows backwards.
    const QPointF bend((root.x() + tip.x()) / 2 - 6, (root.y() + tip.y()) / 2);
    QPainterPath horn;
    horn.moveTo(root);
    horn.quadTo(bend, tip);
    const double base = d.baby ? 10 : 15;
    ink::fill(p, ink::taper(horn, base, 3), HornColour);
  }
  QPainterPath head = ink::circle({48, -160}, 44);
  // Joining skull and snout into one path gives a single outline with no line across the face.
  head = head.united(ink::ellipse({90, -145}, 38, 28));
  ink::fillShaded(p, head, coat.body);
  ink::fillPlain(p, ink::ellipse({36, -186}, 16, 9), QColor(255, 255, 255, 60));
  ink::fill(p, ink::ellipse({116, -152}, 3.5, 3), ink::Outline, 0);
  ink::fill(p, ink::ellipse({104, -156}, 3.5, 3), ink::Outline, 0);
  if (d.pose == DragonPose::Sleeping) {
    ink::closedEye(p, {62, -164}, 13);
    ink::smile(p, {98, -134}, 20, 3, 2.5);
  } else {
    ink::eye(p, {62, -166}, 18, {0.45, 0.1});
    QPainterPath brow;
    brow.moveTo(50, -192);
    brow.quadTo(62, -198, 74, -190);
    ink::stroke(p, brow, ink::Outline, 2.5);
    QPainterPath mouth;
    mouth.moveTo(78, -132);
    mouth.quadTo(98, -118, 120, -136);
    if (d.breathesFire) {
      // A second, flatter curve back to the start turns the smile into an area that can be filled
      // as an open mouth. Without fire it stays a single line.
      mouth.quadTo(100, -128, 78, -132);
      ink::fill(p, mouth, QColor(0xb0, 0x3a, 0x4a), 2.5);
    } else {
      ink::stroke(p, mouth, ink::Outline, 3);
    }
  }
  ink::cheek(p, {74, -138}, 12);
}

void paintLevelHead(QPainter& p, const Dragon& d) {
  if (d.pose != DragonPose::Flying) {
    paintHead(p, d);
    return;
  }
  // Turns the head back about the neck at 22, -112 by 0.8 of the body's lean. Of the 16 degrees
  // 3.2 remain, so the head still tips a little forward.
  p.save();
  p.translate(22, -112);
  p.rotate(-FlightLeanDegrees * 0.8);
  p.translate(-22, 112);
  paintHead(p, d);
  p.restore();
}

void paintFlame(QPainter& p, QPointF from, double length) {
  const QColor layers[] = {QColor(0xff, 0x70, 0x40), QColor(0xff, 0xb0, 0x30),
                           QColor(0xff, 0xf0, 0x90)};
  // The three flames start at the same point with 100, 75 and 50 percent of the length, so each
  // smaller one leaves a rim of the one before. Only the largest has an outline.
  for (int i = 0; i < 3; ++i) {
    const double l = length * (1.0 - i * 0.25);
    const double h = length * 0.28 * (1.0 - i * 0.25);
    const QPainterPath flame =
        ink::blob({from, from + QPointF(l * 0.3, -h), from + QPointF(l * 0.7, -h * 1.2),
                   from + QPointF(l, -h * 0.3), from + QPointF(l * 0.8, h * 0.4),
                   from + QPointF(l * 0.45, h * 0.9), from + QPointF(l * 0.15, h * 0.5)});
    ink::fill(p, flame, layers[i], i == 0 ? 2.5 : 0);
  }
}

}  // namespace

void paintDragon(QPainter& p, const Dragon& d) {
  p.save();
  p.translate(d.at);
  const double scale = d.size * (d.baby ? 0.9 : 1.0);
  // The scale is negative in x only, so a dragon facing left is an exact mirror image and no part
  // needs to know the direction.
  p.scale(d.facingLeft ? -scale : scale, scale);
  const bool flying = d.pose == DragonPose::Flying;
  if (flying) {
    // Centred on the body and leaning forward into the flight; the head stays
    // level below so the dragon still looks where it goes.
    p.translate(0, 70);
    p.translate(0, -70);
    p.rotate(FlightLeanDegrees);
    p.translate(0, 70);
  }
  const double wingSpan = d.baby ? 0.0 : 1.0;
  const double lift = flying ? 1.0 : 0.0;
  // A swimming dragon gets no shadow, and in flight the shadow is fully transparent.
  if (d.pose != DragonPose::Swimming) {
    ink::fillPlain(p, ink::ellipse({0, 2}, 70, 9), QColor(0, 0, 0, flying ? 0 : 40));
  }
  // The far wing is raised more and spread less than the near one, so it shows behind it. A baby
  // has only the near wing.
  if (!d.baby) paintWing(p, d.coat, lift + 0.4, wingSpan * 0.6, true);
  paintTail(p, d.coat, flying ? 0.8 : 0.0);
  paintLeg(p, d.coat, {-22, -26}, true, flying);
  paintBody(p, d.coat);
  paintLeg(p, d.coat, {20, -24}, false, flying);
  // A waving arm reaches forward under the snout, where the big head cannot hide it.
  const QPainterPath arm = d.waving ? curve({28, -88}, {55, -92}, {80, -96}, {98, -112})
                                    : curve({28, -88}, {42, -80}, {50, -72}, {54, -64});
  ink::fillShaded(p, ink::taper(arm, 18, 13), d.coat.body);
  // The hand sits at the end of the raised arm and covers its cut end.
  if (d.waving) ink::fillShaded(p, ink::circle(arm.pointAtPercent(1.0), 10), d.coat.body);
  if (d.baby) {
    p.save();
    // Enlarges the head and near wing about the neck, so they stay attached to the body. With the
    // overall 0.9 the head ends up at 1.08 of an adult's, on a smaller body.
    p.translate(20, -110);
    p.scale(1.2, 1.2);
    p.translate(-20, 110);
    paintWing(p, d.coat, lift, -0.6, false);
    paintLevelHead(p, d);
    p.restore();
  } else {
    paintWing(p, d.coat, lift, wingSpan, false);
    paintLevelHead(p, d);
  }
  if (d.breathesFire) paintFlame(p, {124, -140}, 120);
  p.restore();
}

}  // namespace zorvik
