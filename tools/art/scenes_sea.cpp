// The sea: sailing to the island, a flight at sunset and the treasure on the beach.

#include "tools/art/cave.h"
#include "tools/art/dragon.h"
#include "tools/art/ink.h"
#include "tools/art/people.h"
#include "tools/art/scene_kit.h"
#include "tools/art/water.h"

namespace zorvik::scenes {

void sailToIsland(QPainter& p) {
  ArtRandom random(130);
  // Sky and sea overlap between y 360 and 400, so no unpainted strip can show at the horizon.
  paintSky(p, QRectF(0, 0, Side, 400), TimeOfDay::Day);
  paintSun(p, {100, 100}, 44);
  paintCloud(p, {430, 90}, 130);
  paintSea(p, 360, TimeOfDay::Day, random);
  paintIsland(p, {480, 420}, 260, TimeOfDay::Day);
  paintSailboat(p, {240, 560}, 1.1, Qt::white);
  // The dragon is the boat's passenger: small, painted after it and placed 65 left and 36 above
  // its point. Move both together.
  paintDragon(p, {.at = {175, 524}, .size = 0.36, .coat = coats::teal(), .waving = true});
}

void flightOverSunsetSea(QPainter& p) {
  ArtRandom random(131);
  paintSky(p, QRectF(0, 0, Side, 420), TimeOfDay::Sunset);
  // The centre lies exactly at the sea's top edge of 380, so the sea painted next hides the lower
  // half.
  paintSettingSun(p, {320, 380}, 80);
  paintSea(p, 380, TimeOfDay::Sunset, random);
  paintLightPath(p, 320, 395, 630, QColor(255, 220, 150, 190));
  paintIsland(p, {540, 400}, 160, TimeOfDay::Sunset);
  // paintCloud uses its colour as given and knows nothing of the time of day, so the sunset tint
  // is applied here.
  paintCloud(p, {130, 120}, 110, lit(QColor(0xff, 0xe0, 0xf0), TimeOfDay::Sunset));
  paintDragon(
      p, {.at = {290, 220}, .size = 0.85, .coat = coats::purple(), .pose = DragonPose::Flying});
}

void treasureIsland(QPainter& p) {
  ArtRandom random(132);
  paintSky(p, QRectF(0, 0, Side, 360), TimeOfDay::Day);
  paintCloud(p, {150, 100}, 120);
  paintCloud(p, {500, 70}, 90);
  paintSea(p, 300, TimeOfDay::Day, random);
  paintSailboat(p, {120, 360}, 0.4, QColor(0xff, 0xe0, 0x70));
  // The sand runs past the left, right and bottom edges so that its outline shows only along the
  // shore. It must cover the sea but come before what stands on it.
  QPainterPath beach;
  beach.moveTo(-10, 460);
  beach.cubicTo(200, 380, 460, 380, 660, 430);
  beach.lineTo(660, 660);
  beach.lineTo(-10, 660);
  beach.closeSubpath();
  ink::fill(p, beach, ink::vertical(390, 640, QColor(0xff, 0xec, 0xb4), QColor(0xf0, 0xc8, 0x80)));
  paintPalm(p, {560, 470}, 280, TimeOfDay::Day);
  paintChest(p, {340, 560}, 0.9);
  paintGem(p, {230, 590}, 22, QColor(0xe0, 0x40, 0x70));
  paintDragon(p, {.at = {150, 600}, .size = 0.8, .coat = coats::red(), .waving = true});
  paintKnight(p,
              {.at = {510, 610}, .size = 0.75, .facingLeft = true, .holds = KnightHolds::Nothing});
}

}  // namespace zorvik::scenes
