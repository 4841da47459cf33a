/*
 * Draws six small animals, each in its own coordinates around the given point, with heights
 * negative. A shared helper saves the painter, then moves, scales and if asked mirrors it; each
 * animal ends by restoring it. Within an animal the order is from back to front, since overlapping
 * shapes hide each other's edges. Changing the order of calls therefore changes what shows.
 */
#include "tools/art/critters.h"

#include "tools/art/ink.h"

namespace zorvik {
namespace {

// Leaves a saved state on the painter, so the caller must call restore() once when done. A
// negative x scale mirrors the animal, so each one is drawn only facing right.
void begin(QPainter& p, QPointF at, double size, bool facingLeft) {
  p.save();
  p.translate(at);
  p.scale(facingLeft ? -size : size, size);
}

}  // namespace

void paintFox(QPainter& p, QPointF at, double size, bool facingLeft) {
  begin(p, at, size, facingLeft);
  const QColor fur(0xf2, 0x8a, 0x34);
  QPainterPath tail;
  tail.moveTo(-14, -12);
  tail.cubicTo(-40, -10, -58, -30, -50, -58);
  const QPainterPath brush = ink::taper(tail, 26, 14);
  ink::fillShaded(p, brush, fur);
  // The white tip sits at the end of the tail's middle line and covers the end of the orange
  // shape.
  ink::fill(p, ink::circle(tail.pointAtPercent(1.0) + QPointF(0, -2), 9), Qt::white, 2);
  ink::fillShaded(p, ink::blob({{-20, 0}, {-22, -30}, {0, -44}, {20, -30}, {18, 0}}), fur);
  ink::fill(p, ink::ellipse({2, -18}, 10, 14), Qt::white, 2);
  // Ears come before the head, which then hides their lower ends. The factors are written as 24.0
  // because an int product is not accepted as a double inside braces.
  for (int side : {-1, 1}) {
    ink::fillShaded(p, ink::polygon({{side * 24.0, -62}, {side * 22.0, -90}, {side * 6.0, -70}}),
                    fur);
  }
  ink::fillShaded(p, ink::blob({{-28, -56}, {-18, -76}, {18, -76}, {28, -56}, {0, -36}}), fur);
  ink::fill(p, ink::blob({{-14, -52}, {0, -58}, {14, -52}, {0, -38}}), Qt::white, 2);
  ink::fillPlain(p, ink::ellipse({0, -46}, 4, 3), ink::Outline);
  ink::eye(p, {-10, -60}, 6, {0.2, 0});
  ink::eye(p, {10, -60}, 6, {0.2, 0});
  p.restore();
}

void paintBunny(QPainter& p, QPointF at, double size, bool facingLeft) {
  begin(p, at, size, facingLeft);
  const QColor fur(0xe6, 0xe4, 0xec);
  ink::fill(p, ink::circle({-22, -14}, 9), Qt::white, 2);
  ink::fillShaded(p, ink::blob({{-20, 0}, {-22, -26}, {0, -40}, {20, -26}, {18, 0}}), fur);
  for (int side : {-1, 1}) {
    // The ears reach down to -64 and the head up to -75, so the head hides the lowest 11 units.
    ink::fillShaded(p, ink::ellipse({side * 10.0, -86}, 8, 22), fur);
    ink::fillPlain(p, ink::ellipse({side * 10.0, -84}, 4, 15), QColor(0xff, 0xb4, 0xc8));
  }
  // The head also covers the top of the body, so both can be whole shapes without a neck.
  ink::fillShaded(p, ink::ellipse({0, -54}, 24, 21), fur);
  ink::eye(p, {-9, -58}, 6, {0.2, 0});
  ink::eye(p, {9, -58}, 6, {0.2, 0});
  ink::fillPlain(p, ink::ellipse({0, -47}, 3.5, 2.5), QColor(0xff, 0x80, 0xa0));
  ink::cheek(p, {-14, -46}, 5);
  ink::cheek(p, {14, -46}, 5);
  p.restore();
}

void paintOwl(QPainter& p, QPointF at, double size) {
  begin(p, at, size, false);
  const QColor feathers(0xa8, 0x78, 0x50);
  ink::fillShaded(
      p, ink::blob({{-28, 0}, {-32, -40}, {-24, -70}, {0, -78}, {24, -70}, {32, -40}, {28, 0}}),
      feathers);
  ink::fill(p, ink::ellipse({0, -26}, 18, 22), QColor(0xf4, 0xe2, 0xc0), 2);
  for (int side : {-1, 1}) {
    ink::fillShaded(p, ink::polygon({{side * 26.0, -64}, {side * 28.0, -88}, {side * 12.0, -72}}),
                    feathers);
    // The pale ring goes under the eye and over the feathers, so the eye must come last of the
    // three.
    ink::fill(p, ink::circle({side * 12.0, -56}, 12), QColor(0xff, 0xf4, 0xe0), 2);
    ink::eye(p, {side * 12.0, -56}, 8, {0, 0});
  }
  ink::fill(p, ink::polygon({{-5, -46}, {5, -46}, {0, -36}}), QColor(0xff, 0xb0, 0x30), 2);
  for (int side : {-1, 1}) {
    // The feet are centred on the standing line and reach 4 units below it.
    ink::fill(p, ink::ellipse({side * 9.0, 0}, 7, 4), QColor(0xff, 0xb0, 0x30), 2);
  }
  p.restore();
}

void paintDuckling(QPainter& p, QPointF at, double size, bool facingLeft) {
  begin(p, at, size, facingLeft);
  const QColor down(0xff, 0xe0, 0x50);
  ink::fillShaded(p, ink::blob({{-30, -6}, {-34, -26}, {-10, -30}, {24, -24}, {26, -6}, {0, 0}}),
                  down);
  ink::fillShaded(p, ink::circle({14, -44}, 17), down);
  // The beak starts at 24, inside the head, which ends at 31, so no gap shows between them.
  ink::fill(p, ink::ellipse({34, -40}, 10, 5), QColor(0xff, 0x96, 0x30), 2);
  ink::eye(p, {18, -48}, 5.5, {0.3, 0});
  ink::cheek(p, {22, -38}, 5);
  QPainterPath wing;
  wing.moveTo(-16, -18);
  wing.quadTo(-4, -30, 8, -16);
  ink::stroke(p, wing, ink::Outline, 2.5);
  p.restore();
}

// Here the point is the middle of the body, not a place to stand on.
void paintButterfly(QPainter& p, QPointF at, double size, const QColor& wings) {
  begin(p, at, size, false);
  for (int side : {-1, 1}) {
    ink::fillShaded(p, ink::ellipse({side * 14.0, -10}, 13, 15), wings);
    ink::fillShaded(p, ink::ellipse({side * 10.0, 10}, 9, 10), wings.lighter(115));
    ink::fillPlain(p, ink::circle({side * 15.0, -12}, 4), QColor(255, 255, 255, 170));
  }
  // The wings start 1 unit from the middle and the body is 4 wide to each side, so it covers their
  // inner edges.
  ink::fill(p, ink::ellipse({0, 0}, 4, 16), ink::Outline, 0);
  p.restore();
}

void paintSongbird(QPainter& p, QPointF at, double size, const QColor& feathers, bool facingLeft) {
  begin(p, at, size, facingLeft);
  ink::fillShaded(p, ink::polygon({{-18, -8}, {-34, -14}, {-30, -2}}), feathers.darker(110));
  // The round body reaches 8 units below the given point, which matters when placing the bird on a
  // branch.
  ink::fillShaded(p, ink::circle({0, -10}, 18), feathers);
  ink::fill(p, ink::ellipse({4, -4}, 10, 8), QColor(0xff, 0xf0, 0xd8), 1.8);
  ink::fill(p, ink::polygon({{16, -14}, {26, -10}, {16, -7}}), QColor(0xff, 0xa8, 0x30), 1.8);
  ink::eye(p, {8, -15}, 4.5, {0.3, 0});
  ink::fillShaded(p, ink::ellipse({-6, -12}, 10, 6), feathers.darker(115));
  p.restore();
}

}  // namespace zorvik
