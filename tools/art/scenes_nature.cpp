// The forest, the lake, the rainbow and the mountains.

#include <cmath>

#include "tools/art/critters.h"
#include "tools/art/dragon.h"
#include "tools/art/ink.h"
#include "tools/art/people.h"
#include "tools/art/scene_kit.h"
#include "tools/art/water.h"

namespace zorvik::scenes {
namespace {

// The five stems start 10 apart and end 12 apart, so the clump spreads a little at the top.
// Heights alternate between 70 and 90.
void reeds(QPainter& p, QPointF base, TimeOfDay time) {
  for (int i = 0; i < 5; ++i) {
    QPainterPath stem;
    stem.moveTo(base + QPointF(i * 10, 0));
    stem.quadTo(base + QPointF(i * 10 - 6, -40), base + QPointF(i * 12 - 10, -70 - (i % 2) * 20));
    ink::stroke(p, stem, ink::Outline, 5);
    // The time of day tints the green and the brown here but not the dark outline, which keeps its
    // colour and shows 1 pixel on either side of the stem.
    ink::stroke(p, stem, lit(QColor(0x5c, 0xa8, 0x48), time), 3);
    // The three even stems, which are the shorter ones, carry a head. The argument of
    // pointAtPercent runs from 0 to 1, so 0.8 is four fifths of the way up, and the head stays on
    // the stem if the curve is changed.
    if (i % 2 == 0) {
      ink::fill(p, ink::ellipse(stem.pointAtPercent(0.8), 5, 12),
                lit(QColor(0x9a, 0x5a, 0x30), time), 2);
    }
  }
}

// Everything scales from the width, and base is the middle of the foot. A width of 120 gives a cut
// top 72 above base with a half width of 50.4, the same 0.42 that the sides end at, so the ellipse
// caps them exactly.
void stump(QPainter& p, QPointF base, double width) {
  const QColor bark(0x9a, 0x64, 0x3c);
  ink::fillShaded(
      p,
      ink::polygon({base + QPointF(-width / 2, 0), base + QPointF(-width * 0.42, -width * 0.6),
                    base + QPointF(width * 0.42, -width * 0.6), base + QPointF(width / 2, 0)}),
      bark);
  ink::fill(p, ink::ellipse(base + QPointF(0, -width * 0.6), width * 0.42, width * 0.12),
            QColor(0xe8, 0xc8, 0x90));
  ink::stroke(p, ink::ellipse(base + QPointF(0, -width * 0.6), width * 0.2, width * 0.05), bark, 2);
}

// Flies are scattered over the given area, each a soft glow with a small bright core on top. They
// are not tinted by the time of day, so they stand out at night. A count of zero paints nothing
// and draws nothing from the generator.
void fireflies(QPainter& p, const QRectF& area, ArtRandom& random, int count) {
  for (int i = 0; i < count; ++i) {
    const QPointF at(random.between(area.left(), area.right()),
                     random.between(area.top(), area.bottom()));
    ink::glow(p, at, 12, QColor(240, 255, 140, 200));
    ink::fillPlain(p, ink::circle(at, 2.5), QColor(0xff, 0xff, 0xd0));
  }
}

// Only what is above the water shows; a ring of ripples marks where it meets the surface.
void swimmingDragon(QPainter& p, QPointF at, double size, bool facingLeft, const DragonCoat& coat) {
  // The point given is on the waterline, not at the dragon's feet. The clip ends at that height
  // and the dragon is lowered by 70 times its size, so its underside is cut off: with size 0.8 at
  // y = 540 it is painted at 596 and loses what falls below 540.
  p.save();
  p.setClipRect(QRectF(0, 0, Side, at.y()));
  paintDragon(p, {.at = at + QPointF(0, 70 * size),
                  .size = size,
                  .facingLeft = facingLeft,
                  .coat = coat,
                  .pose = DragonPose::Swimming});
  // Restoring first lets the ripples show below the waterline as well, where the clip would have
  // removed them.
  p.restore();
  paintRipples(p, at, 220 * size);
}

}  // namespace

void forestFriends(QPainter& p) {
  ArtRandom random(118);
  outdoors(p, TimeOfDay::Day, Season::Summer, 360, 470, random);
  // The row runs from x = 20 to 620, with every second pine 20 lower so the line looks uneven. It
  // goes before the leafy trees to stand behind them.
  for (int i = 0; i < 7; ++i)
    paintPine(p, {20.0 + i * 100, 420.0 + (i % 2) * 20}, 170, Season::Summer, TimeOfDay::Day);
  paintLeafyTree(p, {80, 520}, 210, Season::Summer, TimeOfDay::Day);
  paintLeafyTree(p, {570, 520}, 220, Season::Summer, TimeOfDay::Day, true);
  paintMushroom(p, {250, 600}, 40, QColor(0xe8, 0x40, 0x40));
  paintMushroom(p, {560, 610}, 30, QColor(0xf0, 0x90, 0x30));
  paintFlowers(p, QRectF(10, 560, 620, 70), random, 16);
  paintFox(p, {160, 615}, 1.1, false);
  paintBunny(p, {480, 615}, 1.05, true);
  paintDragon(
      p, {.at = {330, 620}, .size = 0.75, .coat = coats::green(), .baby = true, .waving = true});
  paintButterfly(p, {400, 350}, 0.8, QColor(0xff, 0xd0, 0x40));
}

void autumnForestOwl(QPainter& p) {
  ArtRandom random(119);
  outdoors(p, TimeOfDay::Day, Season::Autumn, 360, 460, random);
  paintCloud(p, {480, 90}, 120);
  for (int i = 0; i < 4; ++i) {
    paintLeafyTree(p, {60.0 + i * 170, 440.0}, 190 - (i % 2) * 40, Season::Autumn, TimeOfDay::Day);
  }
  paintFallingLeaves(p, QRectF(0, 100, Side, 520), random, 30);
  // The stump's top is at 610 - 0.6 * 120 = 538, and the owl is placed at 540 to perch on it.
  // Moving or resizing the stump means moving the owl, which must be painted second.
  stump(p, {470, 610}, 120);
  paintOwl(p, {470, 540}, 1.1);
  paintMushroom(p, {360, 612}, 36, QColor(0xe8, 0x40, 0x40));
  paintDragon(p, {.at = {210, 615}, .size = 0.95, .coat = coats::red(), .waving = true});
}

void forestDawn(QPainter& p) {
  ArtRandom random(120);
  outdoors(p, TimeOfDay::Dawn, Season::Spring, 400, 480, random);
  // The sun goes on top of the backdrop, so the hills are painted once more afterwards to make it
  // rise from behind them. Its disc reaches down to y = 450.
  paintSun(p, {320, 400}, 50, false);
  paintHills(p, 430, 500, Season::Spring, TimeOfDay::Dawn, random);
  // The pairs mirror each other about x = 320. They get smaller towards the middle, from 200 at
  // the edges to 140 by the third pair, and so frame the clearing.
  for (int i = 0; i < 3; ++i) {
    paintPine(p, {40.0 + i * 70, 520.0 + i * 10}, 200 - i * 30, Season::Spring, TimeOfDay::Dawn);
    paintPine(p, {600.0 - i * 70, 520.0 + i * 10}, 200 - i * 30, Season::Spring, TimeOfDay::Dawn);
  }
  // The birds sing from a branch that reaches in over the clearing.
  QPainterPath branch;
  // The branch starts at x = -10 so that its thick cut end lies outside the picture. It narrows
  // from 24 to 10 along its length.
  branch.moveTo(-10, 250);
  branch.cubicTo(120, 240, 220, 270, 330, 250);
  ink::fillShaded(p, ink::taper(branch, 24, 10), lit(QColor(0x9a, 0x64, 0x3c), TimeOfDay::Dawn));
  for (const QPointF& leaf : {QPointF(60, 236), QPointF(180, 262), QPointF(280, 240)}) {
    ink::fill(p, ink::ellipse(leaf, 16, 8), lit(QColor(0x7c, 0xd0, 0x5a), TimeOfDay::Dawn), 2);
  }
  // The birds are set by hand along the curve and shrink towards the thin end. Reshaping the
  // branch means placing them and the leaves again.
  paintSongbird(p, {100, 238}, 1.6, QColor(0xff, 0x90, 0x60), false);
  paintSongbird(p, {225, 254}, 1.45, QColor(0x70, 0xb8, 0xff), true);
  paintSongbird(p, {305, 246}, 1.25, QColor(0xff, 0xd0, 0x40), true);
  paintFlowers(p, QRectF(120, 560, 400, 70), random, 16);
  paintDragon(p, {.at = {320, 620}, .size = 0.85, .coat = coats::teal(), .waving = true});
}

void ducklingsOnLake(QPainter& p) {
  ArtRandom random(121);
  outdoors(p, TimeOfDay::Day, Season::Summer, 360, 420, random);
  paintSun(p, {540, 90}, 44);
  paintCloud(p, {170, 100}, 120);
  paintPine(p, {60, 430}, 130, Season::Summer, TimeOfDay::Day);
  paintLeafyTree(p, {600, 440}, 150, Season::Summer, TimeOfDay::Day);
  paintLake(p, QRectF(30, 420, 580, 200), TimeOfDay::Day, random);
  swimmingDragon(p, {430, 540}, 0.8, true, coats::blue());
  // The ducklings trail off in size from 0.9 to 0.65 while each sits lower than the one before.
  // They face right, towards the dragon, which faces left.
  paintDuckling(p, {170, 540}, 0.9, false);
  paintDuckling(p, {240, 560}, 0.75, false);
  paintDuckling(p, {300, 575}, 0.65, false);
  reeds(p, {40, 600}, TimeOfDay::Day);
  reeds(p, {560, 610}, TimeOfDay::Day);
}

void knightRowsBoat(QPainter& p) {
  ArtRandom random(122);
  // The sky stops at 400 because the lake starts at 370 and covers the rest. The overlap leaves no
  // bare strip between them.
  paintSky(p, QRectF(0, 0, Side, 400), TimeOfDay::Sunset);
  paintSettingSun(p, {470, 330}, 60);
  // The sun's disc spans y 270 to 390, so hills painted after it hide its lower part and it seems
  // to be setting.
  paintHills(p, 330, 380, Season::Summer, TimeOfDay::Sunset, random);
  paintLake(p, QRectF(-120, 370, 880, 340), TimeOfDay::Sunset, random);
  // The light path shares the sun's x of 470. The two must move together for the reflection to lie
  // under the sun.
  paintLightPath(p, 470, 390, 600, QColor(255, 220, 150, 180));
  // The knight comes before the boat so that the boat covers his legs and he appears to sit in it.
  paintKnight(p, {.at = {250, 535}, .size = 0.75, .holds = KnightHolds::Nothing, .waving = true});
  paintRowingBoat(p, {250, 540}, 1.0, QColor(0xc0, 0x70, 0x40));
  swimmingDragon(p, {470, 560}, 0.7, true, coats::green());
}

void moonlitLake(QPainter& p) {
  ArtRandom random(123);
  outdoors(p, TimeOfDay::Night, Season::Summer, 360, 420, random);
  paintMoon(p, {430, 120}, 50);
  paintLake(p, QRectF(-60, 400, 760, 300), TimeOfDay::Night, random);
  // The x of 430 is the moon's, which keeps the reflection beneath it.
  paintLightPath(p, 430, 420, 620, QColor(255, 240, 180, 170));
  paintPine(p, {40, 430}, 150, Season::Summer, TimeOfDay::Night);
  paintPine(p, {600, 420}, 120, Season::Summer, TimeOfDay::Night);
  reeds(p, {570, 620}, TimeOfDay::Night);
  swimmingDragon(p, {220, 560}, 0.8, false, coats::purple());
  fireflies(p, QRectF(20, 300, 600, 200), random, 18);
}

void rainbowMountains(QPainter& p) {
  ArtRandom random(135);
  paintSky(p, QRectF(0, 0, Side, 480), TimeOfDay::Day);
  paintMountains(p, 440, QColor(0x8a, 0x9a, 0xc8), TimeOfDay::Day, random, true);
  // The rainbow's feet stand behind the hills, so only the bow shows.
  paintRainbow(p, {320, 500}, 300, 16);
  paintHills(p, 450, 520, Season::Summer, TimeOfDay::Day, random);
  paintCloud(p, {120, 120}, 120);
  paintCloud(p, {540, 150}, 110);
  paintFlowers(p, QRectF(10, 540, 620, 90), random, 20);
  paintDragon(p, {.at = {320, 615}, .size = 1.0, .coat = coats::orange(), .waving = true});
}

void cherryBlossomMountain(QPainter& p) {
  ArtRandom random(136);
  paintSky(p, QRectF(0, 0, Side, 500), TimeOfDay::Day);
  const QPainterPath mountain = ink::polygon({{40, 470}, {280, 150}, {360, 150}, {600, 470}});
  ink::fill(p, mountain,
            ink::vertical(150, 470, QColor(0x90, 0xa8, 0xe0), QColor(0x68, 0x80, 0xc0)));
  // The snow cap shares the flat summit with the mountain, and its outer corners lie on the
  // slopes. Those move 240 sideways over a drop of 320, so at y = 217 they are about 50 out from
  // the summit, at x = 230 and 410. The points between zigzag from 205 to 225 to form the ragged
  // edge.
  ink::fill(p,
            ink::polygon({{280, 150},
                          {360, 150},
                          {410, 217},
                          {380, 205},
                          {350, 225},
                          {320, 205},
                          {290, 225},
                          {260, 205},
                          {230, 217}}),
            QColor(0xfa, 0xfc, 0xff));
  paintCloud(p, {120, 110}, 110);
  paintHills(p, 440, 510, Season::Spring, TimeOfDay::Day, random);
  paintBlossomTree(p, {90, 560}, 260, TimeOfDay::Day);
  paintBlossomTree(p, {560, 540}, 220, TimeOfDay::Day);
  // Loose petals fall over the hills and trees but are painted before the dragon. The braces
  // guarantee that x is drawn from the generator before y.
  for (int i = 0; i < 20; ++i) {
    paintFlower(p, {random.between(0, Side), random.between(250, 600)}, 5,
                QColor(0xff, 0xc8, 0xdc));
  }
  paintDragon(p, {.at = {330, 620}, .size = 0.85, .coat = coats::pink()});
}

}  // namespace zorvik::scenes
