/*
 * Paints the cave scene and the treasures that can be placed in it. The scene is built for a 640
 * by 640 picture, from the far glow through floor and rock frame to gems and torches, and each
 * layer covers part of the one before. Scattered details take their numbers from the caller's
 * generator, so adding a draw shifts whatever is drawn from it later. The chest and the crystal
 * work in their own moved coordinates and restore the painter; the others add their position to
 * each point.
 */
#include "tools/art/cave.h"

#include <QRadialGradient>

#include "tools/art/art_random.h"
#include "tools/art/ink.h"

namespace zorvik {
namespace {

const QColor Gold(0xff, 0xcc, 0x30);
const QColor Rock(0x6a, 0x5a, 0x7c);

// The point is the foot of the handle. The glow goes down first so that it lights the wall without
// washing out the flame.
void paintTorch(QPainter& p, QPointF at) {
  ink::glow(p, at + QPointF(0, -30), 110, QColor(255, 200, 110, 110));
  ink::fill(p,
            ink::polygon({at + QPointF(-6, 0), at + QPointF(6, 0), at + QPointF(9, -24),
                          at + QPointF(-9, -24)}),
            QColor(0x8a, 0x5a, 0x3a), 2);
  ink::fill(p,
            ink::blob({at + QPointF(0, -62), at + QPointF(12, -36), at + QPointF(6, -24),
                       at + QPointF(-6, -24), at + QPointF(-12, -36)}),
            QColor(0xff, 0x90, 0x30), 2);
  ink::fillPlain(p,
                 ink::blob({at + QPointF(0, -48), at + QPointF(6, -34), at + QPointF(0, -27),
                            at + QPointF(-6, -34)}),
                 QColor(0xff, 0xf0, 0x90));
}

}  // namespace

void paintCave(QPainter& p, const QColor& glow, ArtRandom& random) {
  // The radius of 460 is less than the distance to the upper corners, about 497, so these get the
  // plain dark end colour.
  QRadialGradient inside(QPointF(320, 380), 460);
  inside.setColorAt(0, glow.lighter(130));
  inside.setColorAt(0.6, glow.darker(160));
  inside.setColorAt(1, QColor(0x22, 0x1c, 0x38));
  p.fillRect(QRectF(0, 0, 640, 640), inside);
  const QPainterPath floor = ink::blob(
      {{-40, 520}, {160, 470}, {360, 480}, {560, 460}, {700, 520}, {700, 700}, {-40, 700}});
  ink::fill(p, floor, ink::vertical(460, 640, Rock.lighter(130), Rock.darker(110)), 2.5);
  // A ring of boulders frames the picture like the mouth of the cave.
  QPainterPath arch;
  // The rectangle runs 20 units past each side of the picture, which keeps the outline of its
  // outer edge out of sight.
  arch.addRect(-20, -20, 680, 680);
  arch = arch.subtracted(
      ink::blob({{40, 640}, {30, 300}, {120, 90}, {320, 40}, {520, 90}, {610, 300}, {600, 640}}));
  ink::fill(p, arch, ink::vertical(0, 640, Rock.darker(110), Rock.darker(150)), 3);
  for (int i = 0; i < 9; ++i) {
    const double x = 110 + i * 52 + random.between(-10, 10);
    const double length = random.between(30, 70);
    // The roots follow a parabola: 40 at the middle, x 320, and about 137 at x 110, so the row
    // curves down towards the sides.
    const double top = 40 + 0.0022 * (x - 320) * (x - 320);
    ink::fill(p, ink::polygon({{x - 14, top}, {x, top + length}, {x + 14, top}}), Rock.darker(120),
              2.5);
  }
  for (int i = 0; i < 6; ++i) {
    ink::fillPlain(
        p, ink::circle({random.between(100, 540), random.between(470, 600)}, random.between(3, 7)),
        Rock.darker(125));
  }
  // Little gems glint in the rock all around.
  const QColor sparkle[] = {QColor(0xff, 0x70, 0xa0), QColor(0x70, 0xd8, 0xff),
                            QColor(0xa0, 0xff, 0x90)};
  const QPointF inRock[] = {{40, 250}, {600, 230}, {30, 440}, {612, 420}, {170, 60}, {470, 55}};
  // Six gems over three colours use each colour twice.
  for (int i = 0; i < 6; ++i) paintGem(p, inRock[i], 14, sparkle[i % 3]);
  // Torches on the walls keep the cave cosy rather than dark.
  paintTorch(p, {70, 330});
  paintTorch(p, {570, 330});
}

// The point is the middle of the chest's foot. At size 1 the box is 72 high and the open lid
// reaches about 136.
void paintChest(QPainter& p, QPointF at, double size) {
  p.save();
  p.translate(at);
  p.scale(size, size);
  const QColor wood(0xb0, 0x6a, 0x38);
  // The lid stands open behind the chest, so we see its inside.
  QPainterPath lid;
  lid.moveTo(-62, -72);
  lid.lineTo(-56, -126);
  lid.quadTo(0, -146, 56, -126);
  lid.lineTo(62, -72);
  lid.closeSubpath();
  ink::fillShaded(p, lid, wood.darker(125));
  for (double x : {-40.0, 34.0}) {
    ink::fill(p, ink::polygon({{x, -72}, {x + 8, -72}, {x + 7, -132}, {x - 1, -132}}),
              Gold.darker(110), 2);
  }
  ink::glow(p, {0, -80}, 90, QColor(255, 230, 120, 170));
  // The coins lie in steps at -74, -80 and -86. The lowest dip below the rim at -72, and the front
  // board drawn next hides that part, so they seem to lie inside.
  for (int i = 0; i < 7; ++i) {
    ink::fill(p, ink::ellipse({-45.0 + i * 15, -74.0 - (i % 3) * 6}, 10, 6), Gold, 2);
  }
  ink::fillShaded(p, ink::polygon({{-62, -72}, {62, -72}, {60, 0}, {-60, 0}}), wood);
  for (double x : {-46.0, 40.0}) {
    ink::fill(p, ink::polygon({{x, -72}, {x + 8, -72}, {x + 8, 0}, {x, 0}}), Gold.darker(110), 2);
  }
  ink::fill(p, ink::polygon({{-10, -50}, {10, -50}, {10, -28}, {-10, -28}}), Gold, 2);
  ink::fillPlain(p, ink::circle({0, -40}, 3), ink::Outline);
  p.restore();
}

// The point is the middle of the heap's flat foot, and all sizes follow from the width.
void paintCoinHeap(QPainter& p, QPointF at, double width, ArtRandom& random) {
  QPainterPath heap;
  heap.moveTo(at + QPointF(-width / 2, 0));
  heap.cubicTo(at + QPointF(-width * 0.3, -width * 0.35), at + QPointF(width * 0.3, -width * 0.35),
               at + QPointF(width / 2, 0));
  heap.closeSubpath();
  ink::fill(p, heap,
            ink::vertical(at.y() - width * 0.3, at.y(), Gold.lighter(115), Gold.darker(120)), 2.5);
  for (int i = 0; i < 14; ++i) {
    const double x = random.between(-0.42, 0.42) * width;
    // The highest place for a coin follows the outline, whose curve peaks at 0.75 * 0.35, about
    // 0.26 of the width. With width 100 the limit is 26 up in the middle and about 7.7 at x 42, so
    // coins do not float beside the heap.
    const double top = -width * 0.26 * (1.0 - (x * x) / (width * width * 0.25));
    const double y = random.between(top, 0.0) + width * 0.02;
    ink::fill(p, ink::ellipse(at + QPointF(x, y), width * 0.05, width * 0.03), Gold.lighter(110),
              1.5);
  }
}

void paintGem(QPainter& p, QPointF c, double s, const QColor& colour) {
  ink::glow(p, c, s * 1.6, QColor(colour.red(), colour.green(), colour.blue(), 120));
  const QPainterPath gem = ink::polygon(
      {c + QPointF(-s * 0.5, -s * 0.2), c + QPointF(-s * 0.25, -s * 0.5),
       c + QPointF(s * 0.25, -s * 0.5), c + QPointF(s * 0.5, -s * 0.2), c + QPointF(0, s * 0.55)});
  // The outline grows with the gem from size 25 on; below that, as with the size 14 gems in the
  // cave wall, it stays at 1.5 so that it can be seen.
  ink::fillShaded(p, gem, colour, std::max(1.5, s * 0.06));
  ink::fillPlain(p,
                 ink::polygon({c + QPointF(-s * 0.25, -s * 0.45), c + QPointF(0, -s * 0.45),
                               c + QPointF(-s * 0.1, -s * 0.15)}),
                 QColor(255, 255, 255, 150));
}

void paintCrystal(QPainter& p, QPointF base, double h, double leanDegrees, const QColor& colour) {
  p.save();
  p.translate(base);
  // Turning comes after moving to the foot, so the crystal leans about its foot, to the right for
  // positive degrees.
  p.rotate(leanDegrees);
  ink::glow(p, {0, -h * 0.5}, h * 0.8, QColor(colour.red(), colour.green(), colour.blue(), 90));
  const double w = h * 0.22;
  const QPainterPath crystal =
      ink::polygon({{-w, 0}, {-w, -h * 0.75}, {0, -h}, {w, -h * 0.75}, {w, 0}});
  // The gradient is set in the turned coordinates, so the bright side leans along with the
  // crystal.
  QLinearGradient shine(-w, 0, w, 0);
  shine.setColorAt(0, colour.lighter(150));
  shine.setColorAt(0.5, colour);
  shine.setColorAt(1, colour.darker(130));
  ink::fill(p, crystal, shine, 2.5);
  QPainterPath ridge;
  ridge.moveTo(0, -h);
  ridge.lineTo(0, 0);
  ink::stroke(p, ridge, QColor(255, 255, 255, 120), 2);
  p.restore();
}

}  // namespace zorvik
