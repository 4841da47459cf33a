// Knights, princesses and wizards, each with a dragon friend.

#include <cmath>

#include "tools/art/castle.h"
#include "tools/art/critters.h"
#include "tools/art/dragon.h"
#include "tools/art/ink.h"
#include "tools/art/people.h"
#include "tools/art/scene_kit.h"

namespace zorvik::scenes {
namespace {

// The path starts at the bottom tip, climbs the left lobe to the notch and comes down the right
// lobe to the tip again, so it closes on itself. The point c lies between notch and tip: with size
// 30 the notch is 12 above it and the tip 10.5 below.
void heart(QPainter& p, QPointF c, double size) {
  QPainterPath h;
  h.moveTo(c + QPointF(0, size * 0.35));
  h.cubicTo(c + QPointF(-size, -size * 0.2), c + QPointF(-size * 0.45, -size * 0.9),
            c + QPointF(0, -size * 0.4));
  h.cubicTo(c + QPointF(size * 0.45, -size * 0.9), c + QPointF(size, -size * 0.2),
            c + QPointF(0, size * 0.35));
  ink::fillShaded(p, h, QColor(0xff, 0x6c, 0x8c), 2.5);
}

// The trapezoid is 320 wide at the back and 390 at the front, which makes the cloth look as if it
// lies on the ground. The stripes overshoot that shape on purpose and rely on the clip to trim
// them.
void picnicBlanket(QPainter& p, QPointF c) {
  const QPainterPath blanket = ink::polygon(
      {c + QPointF(-170, -40), c + QPointF(150, -40), c + QPointF(190, 40), c + QPointF(-200, 40)});
  ink::fill(p, blanket, QColor(0xf6, 0xf0, 0xf0));
  p.save();
  p.setClipPath(blanket);
  // Stripes are spaced 32 apart at the back edge and 37 at the front, and widen from 16 to 18, so
  // they fan out with the blanket. At i = 6 the back end runs from 184 to 200, past the blanket's
  // corner at 150, and the clip cuts it off.
  for (int i = -6; i <= 6; ++i) {
    ink::fillPlain(p,
                   ink::polygon({c + QPointF(i * 32 - 8, -40), c + QPointF(i * 32 + 8, -40),
                                 c + QPointF(i * 37 + 9, 40), c + QPointF(i * 37 - 9, 40)}),
                   QColor(0xe8, 0x50, 0x58, 170));
  }
  // These bands are more transparent than the stripes above, and both let colour through, so the
  // squares where they cross come out darker, like woven check.
  for (double y : {-26.0, 0.0, 26.0}) {
    ink::fillPlain(p,
                   ink::polygon({c + QPointF(-220, y - 6), c + QPointF(220, y - 6),
                                 c + QPointF(220, y + 6), c + QPointF(-220, y + 6)}),
                   QColor(0xe8, 0x50, 0x58, 120));
  }
  // The clip has to go before the last outline pass, because it would cut away the half of the
  // line that falls outside the blanket's edge.
  p.restore();
  // With no brush this pass lays no colour. It renews the outline, whose inner half the stripes
  // have painted over.
  ink::fill(p, blanket, Qt::NoBrush);
}

void basket(QPainter& p, QPointF c) {
  QPainterPath handle;
  handle.moveTo(c + QPointF(-30, -20));
  handle.cubicTo(c + QPointF(-30, -70), c + QPointF(30, -70), c + QPointF(30, -20));
  // The dark stroke is 8 wide and the brown one on top is 4, which leaves a 2 pixel rim on either
  // side. An open curve has no area to fill, so its outline is made this way.
  ink::stroke(p, handle, ink::Outline, 8);
  ink::stroke(p, handle, QColor(0xc8, 0x8a, 0x48), 4);
  // The body comes after the handle and starts 2 pixels above the handle's ends, hiding where they
  // stop.
  ink::fillShaded(p,
                  ink::polygon({c + QPointF(-40, -22), c + QPointF(40, -22), c + QPointF(32, 16),
                                c + QPointF(-32, 16)}),
                  QColor(0xd8, 0x9a, 0x50));
  for (double x : {-20.0, 0.0, 20.0}) {
    QPainterPath weave;
    weave.moveTo(c + QPointF(x, -20));
    // The strands lean inwards as they go down, following the tapering sides: the one at x = 20
    // ends at x = 17.
    weave.lineTo(c + QPointF(x * 0.85, 14));
    ink::stroke(p, weave, QColor(0xa0, 0x64, 0x30), 2);
  }
}

void bun(QPainter& p, QPointF c) {
  ink::fillShaded(p, ink::ellipse(c, 18, 12), QColor(0xe8, 0xa8, 0x58), 2.5);
  QPainterPath cross;
  cross.moveTo(c + QPointF(-8, -6));
  cross.lineTo(c + QPointF(8, 2));
  cross.moveTo(c + QPointF(8, -6));
  cross.lineTo(c + QPointF(-8, 2));
  ink::stroke(p, cross, Qt::white, 3);
}

void apple(QPainter& p, QPointF c) {
  ink::fillShaded(p, ink::circle(c, 11), QColor(0xe8, 0x3a, 0x3a), 2.5);
  ink::fill(p, ink::ellipse(c + QPointF(5, -13), 5, 3), QColor(0x5c, 0xb8, 0x4c), 1.5);
}

// Two mirrored pages share the spine at x = 0. The outer edges stand 6 higher than the spine, so
// the book looks open towards the viewer.
void book(QPainter& p, QPointF c) {
  ink::fill(p,
            ink::polygon({c + QPointF(-30, -18), c + QPointF(0, -12), c + QPointF(0, 18),
                          c + QPointF(-30, 12)}),
            QColor(0xfc, 0xf8, 0xec), 2.5);
  ink::fill(p,
            ink::polygon({c + QPointF(30, -18), c + QPointF(0, -12), c + QPointF(0, 18),
                          c + QPointF(30, 12)}),
            QColor(0xfc, 0xf8, 0xec), 2.5);
  // The lines of writing drop 4 towards the spine to run nearly parallel with the tilted page
  // edges, and keep 6 clear of the spine on both sides.
  for (double y : {-6.0, 0.0, 6.0}) {
    QPainterPath line;
    line.moveTo(c + QPointF(-24, y - 4));
    line.lineTo(c + QPointF(-6, y));
    line.moveTo(c + QPointF(6, y));
    line.lineTo(c + QPointF(24, y - 4));
    ink::stroke(p, line, QColor(0x9a, 0xa0, 0xc0), 1.5);
  }
}

void cauldron(QPainter& p, QPointF c, ArtRandom& random) {
  for (int i = 0; i < 3; ++i) {
    ink::fill(p,
              ink::polygon({c + QPointF(-30 + i * 22, 10), c + QPointF(-22 + i * 22, 10),
                            c + QPointF(-26 + i * 22, 40)}),
              QColor(0xff, 0x90, 0x30), 2);
  }
  ink::fillShaded(p,
                  ink::blob({c + QPointF(-56, -30), c + QPointF(56, -30), c + QPointF(50, 10),
                             c + QPointF(0, 28), c + QPointF(-50, 10)}),
                  QColor(0x50, 0x50, 0x68));
  ink::fill(p, ink::ellipse(c + QPointF(0, -30), 56, 12), QColor(0x8c, 0xf0, 0x70));
  // Bubbles climb in steps of 22 with up to 10 of jitter, so they stay in rising order and never
  // swap places. The first sits 40 to 50 above c and the seventh 172 to 182, so a scene needs
  // nearly 200 of free height above the pot.
  for (int i = 0; i < 7; ++i) {
    const QPointF at = c + QPointF(random.between(-40, 40), -40 - i * 22 - random.between(0, 10));
    ink::fill(p, ink::circle(at, random.between(5, 12)), QColor(0xb0, 0xff, 0x98, 200), 2);
  }
}

// The base point is where the flask touches the ground: the round body has radius 20 and its
// centre 20 above it. Neck and stopper stack on top, which brings the whole bottle to 62 high. The
// pale highlight goes last so that it lies over the liquid.
void potion(QPainter& p, QPointF base, const QColor& liquid) {
  ink::fill(p,
            ink::polygon({base + QPointF(-6, -54), base + QPointF(6, -54), base + QPointF(6, -40),
                          base + QPointF(-6, -40)}),
            QColor(0xd8, 0xf0, 0xff), 2);
  ink::fillShaded(p, ink::circle(base + QPointF(0, -20), 20), liquid);
  ink::fill(p,
            ink::polygon({base + QPointF(-7, -62), base + QPointF(7, -62), base + QPointF(7, -54),
                          base + QPointF(-7, -54)}),
            QColor(0xb0, 0x70, 0x40), 2);
  ink::fillPlain(p, ink::ellipse(base + QPointF(-7, -27), 4, 7), QColor(255, 255, 255, 140));
}

// Stars follow a widening spiral that also rises by 16 a step. The angle grows 0.7 radians each
// time, so the 14 stars make almost one and a half turns while the sideways reach grows from 20 to
// 176. The last one lands about 167 left of the start and 202 above it.
void magicSwirl(QPainter& p, QPointF from, ArtRandom& random) {
  for (int i = 0; i < 14; ++i) {
    const double a = i * 0.7;
    const double r = 20 + i * 12;
    const QPointF at = from + QPointF(std::cos(a) * r, -i * 16 + std::sin(a) * 20);
    const double size = random.between(7, 15);
    // The glow must come before its star, or it would wash over the star's face.
    ink::glow(p, at, size * 2.2, QColor(255, 250, 180, 140));
    ink::fill(p, ink::star(at, size, size * 0.45, 5), QColor(0xff, 0xe8, 0x60), 1.5);
  }
}

}  // namespace

// Like the other scenes here, this one paints from back to front, since a later call covers an
// earlier one and there is no other depth. The same generator serves the backdrop and then the
// flowers, so adding or moving a call that draws from it changes what the later ones get.
void knightMeetsDragon(QPainter& p) {
  ArtRandom random(103);
  outdoors(p, TimeOfDay::Day, Season::Spring, 390, 470, random);
  paintSun(p, {100, 100}, 44);
  paintCloud(p, {430, 90}, 120);
  paintCastle(p, {.at = {530, 410}, .size = 0.45, .roofs = QColor(0xe8, 0x50, 0x60)},
              TimeOfDay::Day);
  paintLeafyTree(p, {60, 500}, 170, Season::Spring, TimeOfDay::Day);
  paintFlowers(p, QRectF(10, 500, 620, 130), random, 30);
  paintKnight(p, {.at = {200, 610}, .size = 1.05, .holds = KnightHolds::Nothing, .waving = true});
  paintDragon(
      p,
      {.at = {440, 615}, .size = 0.95, .facingLeft = true, .coat = coats::red(), .waving = true});
  // The heart's x of 320 is the midpoint between the knight at 200 and the dragon at 440. Move it
  // along with them.
  heart(p, {320, 330}, 30);
}

void autumnWalk(QPainter& p) {
  ArtRandom random(104);
  outdoors(p, TimeOfDay::Day, Season::Autumn, 380, 470, random);
  paintCloud(p, {480, 100}, 120);
  paintCloud(p, {160, 160}, 80);
  paintLeafyTree(p, {70, 470}, 220, Season::Autumn, TimeOfDay::Day);
  paintLeafyTree(p, {560, 470}, 200, Season::Autumn, TimeOfDay::Day, true);
  paintLeafyTree(p, {330, 420}, 120, Season::Autumn, TimeOfDay::Day);
  // The leaves fall in front of the trees but are painted before the two friends, so that none
  // lands across a face.
  paintFallingLeaves(p, QRectF(0, 150, Side, 460), random, 26);
  paintDragon(p, {.at = {210, 615}, .size = 0.95, .coat = coats::purple()});
  paintKnight(p, {.at = {440, 610},
                  .size = 0.95,
                  .facingLeft = true,
                  .tabard = QColor(0x3a, 0xa8, 0x60),
                  .holds = KnightHolds::Banner});
}

void picnic(QPainter& p) {
  ArtRandom random(105);
  outdoors(p, TimeOfDay::Day, Season::Summer, 380, 450, random);
  paintSun(p, {540, 90}, 42);
  paintCloud(p, {150, 90}, 110);
  paintLeafyTree(p, {560, 470}, 230, Season::Summer, TimeOfDay::Day, true);
  paintPine(p, {60, 460}, 110, Season::Summer, TimeOfDay::Day);
  // The cloth spans x 110 to 500 and y 520 to 600 around this point, and the food below is placed
  // by hand inside that range. The cloth has to be painted before the food.
  picnicBlanket(p, {310, 560});
  basket(p, {330, 560});
  bun(p, {220, 575});
  bun(p, {255, 590});
  apple(p, {400, 580});
  apple(p, {425, 592});
  paintDragon(p, {.at = {130, 600}, .size = 0.8, .coat = coats::gold(), .waving = true});
  paintKnight(p,
              {.at = {520, 615}, .size = 0.8, .facingLeft = true, .holds = KnightHolds::Nothing});
  paintButterfly(p, {330, 420}, 0.8, QColor(0x80, 0xc8, 0xff));
}

void princessOnTower(QPainter& p) {
  ArtRandom random(106);
  outdoors(p, TimeOfDay::Day, Season::Spring, 470, 540, random);
  paintCloud(p, {420, 90}, 120);
  paintCloud(p, {560, 420}, 90);
  paintPine(p, {420, 560}, 120, Season::Spring, TimeOfDay::Day);
  paintTower(p, {190, 600}, 430, QColor(0xf0, 0x70, 0xb0), TimeOfDay::Day, true);
  // The height is worked out from the tower's own numbers: 72 percent of 430 above its base at
  // 600, which gives y = 290.4. The 600, the 430 and the x of 190 repeat the paintTower call and
  // must change with it. She is painted after the tower or it would cover her.
  paintPrincess(p, {.at = {190, 600 - 430 * 0.72}, .size = 0.55, .waving = true});
  paintFlowers(p, QRectF(300, 560, 330, 70), random, 14);
  paintDragon(p, {.at = {460, 300},
                  .size = 0.75,
                  .facingLeft = true,
                  .coat = coats::purple(),
                  .pose = DragonPose::Flying,
                  .waving = true});
  // The flower is positioned by hand and painted over the dragon, so it does not follow if the
  // dragon's place or size changes.
  paintFlower(p, {418, 198}, 12, QColor(0xff, 0x70, 0xa0));
}

void princessGarden(QPainter& p) {
  ArtRandom random(107);
  outdoors(p, TimeOfDay::Day, Season::Spring, 380, 460, random);
  paintSun(p, {90, 90}, 40);
  paintCloud(p, {450, 110}, 120);
  paintBlossomTree(p, {80, 480}, 200, TimeOfDay::Day);
  paintBlossomTree(p, {570, 470}, 180, TimeOfDay::Day);
  paintFlowers(p, QRectF(0, 470, Side, 160), random, 44);
  paintPrincess(p,
                {.at = {250, 610}, .size = 1.0, .gown = QColor(0xb8, 0x9c, 0xff), .waving = true});
  paintDragon(
      p, {.at = {450, 615}, .size = 0.75, .facingLeft = true, .coat = coats::pink(), .baby = true});
  paintButterfly(p, {360, 300}, 1.0, QColor(0xff, 0xb0, 0x40));
  paintButterfly(p, {180, 260}, 0.8, QColor(0x70, 0xc8, 0xff));
  paintButterfly(p, {520, 280}, 0.7, QColor(0xff, 0x80, 0xb0));
}

void storyAtDusk(QPainter& p) {
  ArtRandom random(108);
  outdoors(p, TimeOfDay::Dusk, Season::Summer, 420, 490, random);
  paintMoon(p, {520, 110}, 36);
  paintLeafyTree(p, {110, 520}, 300, Season::Summer, TimeOfDay::Dusk);
  paintTower(p, {560, 460}, 200, QColor(0x70, 0x80, 0xe0), TimeOfDay::Dusk, false);
  paintPrincess(
      p, {.at = {260, 610}, .size = 0.95, .facingLeft = false, .gown = QColor(0xff, 0xc0, 0x60)});
  // The book goes over the princess, who stands 40 to its left, and under the dragon. Painted
  // before her, it would be hidden wherever the two overlap.
  book(p, {300, 530});
  paintDragon(p, {.at = {470, 615}, .size = 0.9, .facingLeft = true, .coat = coats::green()});
}

void wizardConjuresStars(QPainter& p) {
  ArtRandom random(109);
  outdoors(p, TimeOfDay::Night, Season::Summer, 450, 520, random);
  paintTower(p, {540, 500}, 300, QColor(0x58, 0x5c, 0xd8), TimeOfDay::Night, false);
  paintPine(p, {60, 520}, 120, Season::Summer, TimeOfDay::Night);
  // The swirl is painted before the wizard and the dragon, so that stars and glows stay behind
  // them. Its stars reach up to about y = 172, in front of the tower and the pine.
  magicSwirl(p, {300, 380}, random);
  paintWizard(p, {.at = {200, 610}, .size = 1.05, .staffRaised = true});
  paintDragon(p, {.at = {430, 615},
                  .size = 0.7,
                  .facingLeft = true,
                  .coat = coats::blue(),
                  .baby = true,
                  .waving = true});
}

void wizardPotions(QPainter& p) {
  ArtRandom random(110);
  outdoors(p, TimeOfDay::Dawn, Season::Spring, 400, 480, random);
  paintCloud(p, {140, 100}, 110);
  paintTower(p, {520, 500}, 380, QColor(0x8a, 0x50, 0xd0), TimeOfDay::Dawn, true);
  cauldron(p, {320, 580}, random);
  potion(p, {440, 615}, QColor(0xff, 0x70, 0xc0));
  // The second bottle stands 7 lower and is painted later, so it reads as nearer to the viewer.
  potion(p, {480, 622}, QColor(0x60, 0xc8, 0xff));
  // The robe repeats the purple given to the tower above. Change both to keep them matched.
  paintWizard(p, {.at = {160, 615}, .size = 1.0, .robe = QColor(0x8a, 0x50, 0xd0)});
  paintDragon(
      p,
      {.at = {575, 625}, .size = 0.55, .facingLeft = true, .coat = coats::orange(), .baby = true});
}

void wizardAndOwl(QPainter& p) {
  ArtRandom random(111);
  outdoors(p, TimeOfDay::Night, Season::Summer, 440, 510, random);
  paintMoon(p, {150, 120}, 56);
  paintLeafyTree(p, {500, 560}, 330, Season::Summer, TimeOfDay::Night);
  // The owl must follow the tree, or the leaves would be painted over it.
  paintOwl(p, {480, 350}, 1.2);
  paintWizard(p, {.at = {230, 615}, .size = 1.05, .robe = QColor(0x30, 0x70, 0xc8)});
  paintDragon(p, {.at = {390, 620}, .size = 0.5, .coat = coats::teal(), .baby = true});
}

}  // namespace zorvik::scenes
