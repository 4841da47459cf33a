// Castles and festivals: the dragons' kingdom by day, at sunset and at night.

#include "tools/art/castle.h"
#include "tools/art/critters.h"
#include "tools/art/dragon.h"
#include "tools/art/fireworks.h"
#include "tools/art/ink.h"
#include "tools/art/people.h"
#include "tools/art/scene_kit.h"

namespace zorvik::scenes {
namespace {

// Scatters small 8 by 4 slips over the upper 60% of the picture, down to y 384. Half a turn is
// enough for the angle, since a rectangle looks the same after 180 degrees.
void confetti(QPainter& p, ArtRandom& random, int count) {
  const QColor colours[] = {QColor(0xff, 0x5c, 0x6c), QColor(0xff, 0xd0, 0x40),
                            QColor(0x50, 0xb8, 0xff), QColor(0x70, 0xd8, 0x70),
                            QColor(0xff, 0xff, 0xff)};
  for (int i = 0; i < count; ++i) {
    const QPointF at(random.between(0, Side), random.between(0, Side * 0.6));
    // Without a save and restore for each slip, the moves and turns would add up from one to the
    // next.
    p.save();
    p.translate(at);
    p.rotate(random.between(0, 180));
    // The 5 has to match the number of colours above.
    ink::fillPlain(p, ink::polygon({{-4, -2}, {4, -2}, {4, 2}, {-4, 2}}), colours[random.below(5)]);
    p.restore();
  }
}

}  // namespace

// Like the other scenes in this file, it builds its own generator from 100 plus its place in the
// picture table, so the scenes share no random state. Fields left out of the braces keep their
// defaults, and those given must follow the order of the struct.
void blueDragonOverCastle(QPainter& p) {
  ArtRandom random(100);
  outdoors(p, TimeOfDay::Day, Season::Spring, 400, 480, random);
  paintSun(p, {540, 100}, 46);
  paintCloud(p, {120, 90}, 130);
  paintCloud(p, {330, 150}, 90);
  paintCastle(p, {.at = {220, 470}, .size = 0.9}, TimeOfDay::Day);
  paintPine(p, {40, 500}, 130, Season::Spring, TimeOfDay::Day);
  paintPine(p, {400, 480}, 100, Season::Spring, TimeOfDay::Day);
  paintLeafyTree(p, {590, 520}, 170, Season::Spring, TimeOfDay::Day, true);
  paintFlowers(p, QRectF(10, 520, 620, 110), random, 26);
  // The dragon comes last so that it flies in front of the clouds, the castle and the trees it
  // overlaps.
  paintDragon(p, {.at = {430, 290},
                  .size = 0.8,
                  .facingLeft = true,
                  .coat = coats::blue(),
                  .pose = DragonPose::Flying});
}

// Sky and hills are painted separately here, because outdoors() leaves no gap between them for the
// sun.
void dragonRestsByCastleAtSunset(QPainter& p) {
  ArtRandom random(101);
  paintSky(p, QRectF(0, 0, Side, 460), TimeOfDay::Sunset);
  // The sun is centred at y 380, just above the hills' horizon of 390. The hills painted after it
  // cover its lower part, which makes it set behind them.
  paintSettingSun(p, {170, 380}, 70);
  paintCloud(p, {420, 110}, 110, lit(QColor(0xff, 0xe0, 0xf0), TimeOfDay::Sunset));
  paintCloud(p, {120, 170}, 80, lit(QColor(0xff, 0xe0, 0xf0), TimeOfDay::Sunset));
  paintHills(p, 390, 470, Season::Summer, TimeOfDay::Sunset, random);
  paintCastle(p, {.at = {450, 450}, .size = 0.75, .roofs = QColor(0xf0, 0x88, 0x40)},
              TimeOfDay::Sunset);
  paintLeafyTree(p, {600, 520}, 150, Season::Summer, TimeOfDay::Sunset, true);
  paintPine(p, {300, 450}, 90, Season::Summer, TimeOfDay::Sunset);
  paintFlowers(p, QRectF(10, 540, 620, 90), random, 20);
  paintDragon(p, {.at = {210, 610}, .size = 1.05});
  paintButterfly(p, {360, 430}, 0.8, QColor(0xff, 0xc0, 0x50));
}

void nightFlightPastTheMoon(QPainter& p) {
  ArtRandom random(102);
  outdoors(p, TimeOfDay::Night, Season::Summer, 470, 540, random);
  // This moon stands far above the horizon of 470, so it can follow outdoors(); it simply covers
  // the stars behind it.
  paintMoon(p, {470, 130}, 52);
  // The cloud colour goes through lit() with the scene's own hour, so the two must be changed
  // together.
  paintCloud(p, {150, 110}, 110, lit(QColor(0xd8, 0xe0, 0xff), TimeOfDay::Night));
  paintCloud(p, {560, 300}, 80, lit(QColor(0xd8, 0xe0, 0xff), TimeOfDay::Night));
  paintCastle(
      p, {.at = {160, 520}, .size = 0.6, .roofs = QColor(0xf0, 0x88, 0x40), .litWindows = true},
      TimeOfDay::Night);
  paintPine(p, {560, 560}, 120, Season::Summer, TimeOfDay::Night);
  paintLeafyTree(p, {330, 540}, 120, Season::Summer, TimeOfDay::Night);
  paintDragon(p, {.at = {330, 270}, .size = 0.9, .pose = DragonPose::Flying});
}

void fireworksOverCastle(QPainter& p) {
  ArtRandom random(133);
  outdoors(p, TimeOfDay::Night, Season::Summer, 470, 540, random);
  // The trail ends at (140, 170), 20 below the centre of the burst of the same colour, and is
  // painted first so that the burst covers its end.
  paintRocketTrail(p, {150, 460}, {140, 170}, QColor(0xff, 0x80, 0xc0));
  paintFirework(p, {140, 150}, 90, QColor(0xff, 0x80, 0xc0));
  paintFirework(p, {480, 120}, 80, QColor(0x70, 0xd0, 0xff));
  paintFirework(p, {330, 230}, 60, QColor(0xff, 0xe0, 0x60));
  paintFirework(p, {560, 300}, 50, QColor(0x90, 0xff, 0x90));
  // The castle follows the fireworks, so the bursts appear behind its towers.
  paintCastle(p, {.at = {320, 520}, .size = 1.0, .litWindows = true}, TimeOfDay::Night);
  // Two mirrored strings leave the middle free from x 200 to 440, where the castle stands.
  paintBunting(p, {0, 330}, {200, 345}, 18);
  paintBunting(p, {440, 345}, {640, 330}, 18);
  paintKnight(p, {.at = {90, 620}, .size = 0.6, .waving = true});
  paintPrincess(p, {.at = {560, 620}, .size = 0.6, .facingLeft = true, .waving = true});
}

void dragonLightsTheSky(QPainter& p) {
  ArtRandom random(134);
  outdoors(p, TimeOfDay::Dusk, Season::Summer, 440, 520, random);
  paintFirework(p, {470, 120}, 95, QColor(0xff, 0xb0, 0x40));
  paintFirework(p, {250, 90}, 60, QColor(0xff, 0x70, 0xa0));
  paintFirework(p, {580, 290}, 55, QColor(0x80, 0xe0, 0xff));
  // The trail rises towards the large burst at (470, 120) and stops about 81 units from its
  // centre.
  paintRocketTrail(p, {400, 400}, {460, 200}, QColor(0xff, 0xd0, 0x60));
  paintCastle(
      p, {.at = {500, 470}, .size = 0.5, .roofs = QColor(0xa0, 0x70, 0xe0), .litWindows = true},
      TimeOfDay::Dusk);
  paintPine(p, {40, 500}, 110, Season::Summer, TimeOfDay::Dusk);
  paintDragon(p, {.at = {200, 600}, .size = 1.1, .coat = coats::orange(), .breathesFire = true});
  // These flowers start at x 300, to the right of the dragon's position at 200. Coming last, they
  // lie in front of anything they overlap.
  paintFlowers(p, QRectF(300, 560, 330, 70), random, 10);
}

void parade(QPainter& p) {
  ArtRandom random(138);
  outdoors(p, TimeOfDay::Day, Season::Summer, 400, 470, random);
  paintCloud(p, {520, 80}, 110);
  paintCloud(p, {130, 130}, 80);
  paintCastle(p, {.at = {320, 430}, .size = 0.75, .roofs = QColor(0xe8, 0x50, 0x60)},
              TimeOfDay::Day);
  // One string spans the full width at y 200. It is painted over the castle but behind the
  // marchers.
  paintBunting(p, {0, 200}, {640, 200}, 30);
  // The five marchers stand at x 80, 230, 380, 490 and 580, with their feet between y 600 and 615.
  // They overlap in painting order, so a later one is in front.
  paintKnight(p, {.at = {80, 600}, .size = 0.75, .holds = KnightHolds::Banner});
  paintDragon(p, {.at = {230, 610}, .size = 0.7, .coat = coats::teal(), .waving = true});
  paintPrincess(p, {.at = {380, 600}, .size = 0.75, .waving = true});
  paintDragon(p, {.at = {490, 615}, .size = 0.55, .coat = coats::pink(), .baby = true});
  // The last knight is turned around and gets another tabard and plume, as the default colours
  // would make him a copy of the first.
  paintKnight(p, {.at = {580, 605},
                  .size = 0.7,
                  .facingLeft = true,
                  .tabard = QColor(0xe0, 0x50, 0x50),
                  .plume = QColor(0xff, 0xd0, 0x40),
                  .holds = KnightHolds::Banner});
}

void dragonHuntersTriumph(QPainter& p) {
  ArtRandom random(139);
  // Works from the back forwards: fireworks, castle, bunting, confetti and then the figures.
  outdoors(p, TimeOfDay::Night, Season::Summer, 440, 520, random);
  paintFirework(p, {110, 110}, 85, QColor(0xff, 0x70, 0xb0));
  paintFirework(p, {330, 70}, 60, QColor(0xff, 0xe0, 0x60));
  paintFirework(p, {530, 120}, 90, QColor(0x70, 0xd0, 0xff));
  paintFirework(p, {250, 230}, 45, QColor(0x90, 0xff, 0x90));
  paintCastle(
      p, {.at = {320, 470}, .size = 0.8, .roofs = QColor(0xf0, 0x88, 0x40), .litWindows = true},
      TimeOfDay::Night);
  paintBunting(p, {0, 300}, {640, 300}, 26);
  // The confetti is thrown before the figures are painted, so it falls behind them. It takes its
  // values after the hills have taken theirs, so a different count leaves the landscape unchanged.
  confetti(p, random, 40);
  paintDragon(p, {.at = {470, 250},
                  .size = 0.55,
                  .facingLeft = true,
                  .coat = coats::blue(),
                  .pose = DragonPose::Flying});
  // The two figures on the left look right and the two on the right look left, so the group faces
  // the middle.
  paintDragon(p, {.at = {150, 620}, .size = 0.8, .coat = coats::green(), .waving = true});
  // Banner and greeting go together, because the pole is on the knight's shield side and the other
  // arm is the one that waves.
  paintKnight(p, {.at = {300, 620}, .size = 0.75, .holds = KnightHolds::Banner, .waving = true});
  paintKnight(p, {.at = {400, 625},
                  .size = 0.7,
                  .facingLeft = true,
                  .tabard = QColor(0xe0, 0x50, 0x50),
                  .plume = QColor(0xff, 0xd0, 0x40),
                  .waving = true});
  paintDragon(p, {.at = {540, 625},
                  .size = 0.75,
                  .facingLeft = true,
                  .coat = coats::orange(),
                  .waving = true});
}

}  // namespace zorvik::scenes
