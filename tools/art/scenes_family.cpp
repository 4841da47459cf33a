// Dragon eggs, the babies that hatch from them and the whole dragon family.

#include "tools/art/critters.h"
#include "tools/art/dragon.h"
#include "tools/art/eggs.h"
#include "tools/art/ink.h"
#include "tools/art/scene_kit.h"

namespace zorvik::scenes {
namespace {

// Shared by the whole eggs and the broken shells, so the purple and blue pieces match the eggs of
// the nest.
const QColor OrangeShell(0xff, 0xc0, 0x70);
const QColor PurpleShell(0xc8, 0xa8, 0xff);
const QColor BlueShell(0x9c, 0xd8, 0xff);

// The spots are given in multiples of the radius and are fixed, not random. Around (320, 420) with
// radius 110, the first lands on (210, 354) and the last on (320, 288).
void sparkles(QPainter& p, QPointF centre, double radius) {
  const QPointF spots[] = {{-1.0, -0.6}, {0.9, -0.8}, {1.1, 0.2}, {-1.1, 0.3}, {0.0, -1.2}};
  for (const QPointF& s : spots) {
    const QPointF at = centre + s * radius;
    // The glow goes under its star; the other way round it would wash over the star.
    ink::glow(p, at, 18, QColor(255, 250, 180, 160));
    ink::fill(p, ink::star(at, 11, 4, 4), QColor(0xff, 0xf0, 0x80), 1.5);
  }
}

// Letters drawn as lines, so the pictures need no font.
void sleepyZ(QPainter& p, QPointF at, double size) {
  QPainterPath z;
  z.moveTo(at);
  z.lineTo(at + QPointF(size, 0));
  z.lineTo(at + QPointF(0, size));
  z.lineTo(at + QPointF(size, size));
  // The same path is stroked twice, the second time at half the width, which leaves a dark rim. At
  // size 26 the strokes are 8.32 and 4.16 wide, so the rim is 2.08 on each side.
  ink::stroke(p, z, ink::Outline, size * 0.32);
  ink::stroke(p, z, Qt::white, size * 0.16);
}

// The eggs go between the two halves of the nest, so the front rim hides their lower ends. All
// offsets follow the width: at 380 the outer eggs sit 95 to the sides and 53.2 up. The middle one
// is larger, sits 76 up and comes last, overlapping its neighbours; it is the only one that can be
// cracked.
void paintNestWithEggs(QPainter& p, QPointF centre, double width, bool crackedMiddle) {
  paintNestBack(p, centre, width);
  paintEgg(p, centre + QPointF(-width * 0.25, -width * 0.14), width * 0.33, OrangeShell, false);
  paintEgg(p, centre + QPointF(width * 0.25, -width * 0.14), width * 0.33, BlueShell, false);
  paintEgg(p, centre + QPointF(0, -width * 0.2), width * 0.4, PurpleShell, crackedMiddle);
  paintNestFront(p, centre, width);
}

}  // namespace

void eggHatching(QPainter& p) {
  ArtRandom random(112);
  outdoors(p, TimeOfDay::Dawn, Season::Spring, 390, 470, random);
  paintSun(p, {530, 120}, 44);
  paintCloud(p, {150, 110}, 110);
  paintLeafyTree(p, {70, 480}, 180, Season::Spring, TimeOfDay::Dawn);
  paintPine(p, {590, 480}, 120, Season::Spring, TimeOfDay::Dawn);
  paintFlowers(p, QRectF(10, 540, 620, 90), random, 20);
  paintNestWithEggs(p, {320, 560}, 380, true);
  // Centred 64 above the middle egg's position, which is y 560 - 76 = 484, and painted after the
  // nest so that no sparkle is hidden.
  sparkles(p, {320, 420}, 110);
  paintSongbird(p, {530, 560}, 1.0, QColor(0x70, 0xb8, 0xff), true);
}

void babiesHatched(QPainter& p) {
  ArtRandom random(113);
  outdoors(p, TimeOfDay::Day, Season::Summer, 370, 450, random);
  paintSun(p, {90, 90}, 42);
  paintCloud(p, {460, 100}, 130);
  paintCloud(p, {270, 190}, 80);
  paintLeafyTree(p, {580, 470}, 190, Season::Summer, TimeOfDay::Day, true);
  paintPine(p, {50, 460}, 120, Season::Summer, TimeOfDay::Day);
  paintSongbird(p, {580, 330}, 0.9, QColor(0xff, 0x90, 0x60), true);
  // The nest is painted in its two halves directly, because babies and shells take the place of
  // the eggs. Both halves need the same centre and width to fit together.
  paintNestBack(p, {320, 540}, 460);
  paintDragon(
      p, {.at = {220, 530}, .size = 0.75, .coat = coats::green(), .baby = true, .waving = true});
  paintDragon(
      p,
      {.at = {425, 530}, .size = 0.75, .facingLeft = true, .coat = coats::orange(), .baby = true});
  // The shells follow the babies and so cover part of them, while the front of the nest then
  // covers the lower edge of both.
  paintEggshell(p, {228, 480}, 180, PurpleShell);
  paintEggshell(p, {418, 480}, 180, BlueShell);
  paintNestFront(p, {320, 540}, 460);
  paintFlowers(p, QRectF(10, 600, 620, 30), random, 10);
}

void motherKeepsEggsWarm(QPainter& p) {
  ArtRandom random(114);
  paintSky(p, QRectF(0, 0, Side, 460), TimeOfDay::Sunset);
  // Sun, mountains and hills have to keep this order: each hides the lower part of the one before.
  // That is also why outdoors() is not used here.
  paintSettingSun(p, {480, 380}, 60);
  paintMountains(p, 420, QColor(0x9a, 0x80, 0xb0), TimeOfDay::Sunset, random, false);
  paintHills(p, 420, 490, Season::Summer, TimeOfDay::Sunset, random);
  paintPine(p, {590, 500}, 130, Season::Summer, TimeOfDay::Sunset);
  paintDragon(p, {.at = {220, 615}, .size = 1.15, .coat = coats::teal()});
  // The nest comes after the mother, so it stands in front of her where they overlap.
  paintNestWithEggs(p, {470, 590}, 240, false);
}

void familyOnHill(QPainter& p) {
  ArtRandom random(115);
  outdoors(p, TimeOfDay::Day, Season::Summer, 400, 470, random);
  paintSun(p, {320, 90}, 46);
  paintCloud(p, {110, 120}, 110);
  paintCloud(p, {540, 130}, 100);
  paintFlowers(p, QRectF(10, 520, 620, 110), random, 28);
  // The parents go first and the little ones last. The babies' feet are also 10 to 12 lower in the
  // picture, which brings them nearer to the viewer.
  paintDragon(p, {.at = {150, 610}, .size = 0.95, .coat = coats::blue()});
  paintDragon(p, {.at = {490, 610}, .size = 0.9, .facingLeft = true, .coat = coats::pink()});
  paintDragon(
      p, {.at = {290, 620}, .size = 0.5, .coat = coats::green(), .baby = true, .waving = true});
  paintDragon(
      p,
      {.at = {360, 622}, .size = 0.45, .facingLeft = true, .coat = coats::purple(), .baby = true});
}

void familyFliesHome(QPainter& p) {
  ArtRandom random(116);
  paintSky(p, QRectF(0, 0, Side, 520), TimeOfDay::Sunset);
  paintSettingSun(p, {320, 470}, 80);
  // The mountains' base at 530 is 10 below the start of the hills, so the hills painted next cover
  // their feet.
  paintMountains(p, 530, QColor(0x80, 0x70, 0xa8), TimeOfDay::Sunset, random, true);
  paintHills(p, 520, 580, Season::Summer, TimeOfDay::Sunset, random);
  paintCloud(p, {540, 90}, 100, lit(QColor(0xff, 0xe0, 0xf0), TimeOfDay::Sunset));
  // Sizes fall from 0.7 and 0.6 for the parents to 0.42 and 0.36 for the babies, who trail lower
  // down on the right.
  paintDragon(p,
              {.at = {330, 200}, .size = 0.7, .coat = coats::blue(), .pose = DragonPose::Flying});
  paintDragon(p,
              {.at = {150, 300}, .size = 0.6, .coat = coats::pink(), .pose = DragonPose::Flying});
  paintDragon(p, {.at = {480, 320},
                  .size = 0.42,
                  .coat = coats::green(),
                  .pose = DragonPose::Flying,
                  .baby = true});
  paintDragon(p, {.at = {560, 400},
                  .size = 0.36,
                  .coat = coats::purple(),
                  .pose = DragonPose::Flying,
                  .baby = true});
}

void dragonsAsleep(QPainter& p) {
  ArtRandom random(117);
  outdoors(p, TimeOfDay::Night, Season::Summer, 440, 510, random);
  paintMoon(p, {500, 120}, 50);
  paintPine(p, {60, 530}, 150, Season::Summer, TimeOfDay::Night);
  paintPine(p, {590, 520}, 110, Season::Summer, TimeOfDay::Night);
  paintDragon(
      p, {.at = {250, 610}, .size = 1.0, .coat = coats::purple(), .pose = DragonPose::Sleeping});
  paintDragon(p, {.at = {460, 615},
                  .size = 0.55,
                  .facingLeft = true,
                  .coat = coats::gold(),
                  .pose = DragonPose::Sleeping,
                  .baby = true});
  // The letters shrink from 26 to 15 as they drift up and to the right. They are placed in picture
  // coordinates and do not follow the sleeping dragon if it is moved.
  sleepyZ(p, {360, 330}, 26);
  sleepyZ(p, {395, 290}, 20);
  sleepyZ(p, {420, 258}, 15);
}

}  // namespace zorvik::scenes
