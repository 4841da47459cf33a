// Inside the caves: the dragon's treasure, counting gold and the crystal cave.

#include "tools/art/cave.h"
#include "tools/art/dragon.h"
#include "tools/art/ink.h"
#include "tools/art/people.h"
#include "tools/art/scene_kit.h"

namespace zorvik::scenes {

// paintCave stands in for outdoors() as the backdrop, so it has to come first. The chest follows
// the heap at nearly the same spot and therefore sits in front of the coins.
void treasureGuard(QPainter& p) {
  ArtRandom random(124);
  paintCave(p, QColor(0xc8, 0x88, 0x50), random);
  paintCoinHeap(p, {470, 560}, 200, random);
  paintChest(p, {460, 565}, 0.9);
  paintGem(p, {360, 590}, 26, QColor(0xe0, 0x40, 0x70));
  paintGem(p, {560, 590}, 22, QColor(0x40, 0xc0, 0xf0));
  paintDragon(p, {.at = {200, 590}, .size = 1.05, .coat = coats::green()});
}

void countingCoins(QPainter& p) {
  ArtRandom random(125);
  paintCave(p, QColor(0xb0, 0x80, 0xc0), random);
  paintCrystal(p, {70, 520}, 90, -15, QColor(0x80, 0xd0, 0xff));
  paintCrystal(p, {580, 520}, 80, 12, QColor(0xff, 0x90, 0xd0));
  paintCoinHeap(p, {320, 580}, 230, random);
  paintChest(p, {320, 520}, 0.6);
  // Knight and dragon stand 160 to either side of the heap's centre at x 320 and face each other
  // across it. Holding nothing leaves the knight without a sword or banner.
  paintKnight(p, {.at = {160, 600}, .size = 0.85, .holds = KnightHolds::Nothing, .waving = true});
  paintDragon(p, {.at = {480, 605}, .size = 0.85, .facingLeft = true, .coat = coats::gold()});
  paintGem(p, {260, 600}, 20, QColor(0x50, 0xe0, 0x80));
}

void crystalCave(QPainter& p) {
  ArtRandom random(126);
  paintCave(p, QColor(0x60, 0x70, 0xd8), random);
  // In both groups the tallest crystal comes first, so the shorter ones stand in front of it.
  paintCrystal(p, {120, 560}, 150, -12, QColor(0x90, 0xe0, 0xff));
  paintCrystal(p, {170, 570}, 100, 10, QColor(0xc0, 0xa0, 0xff));
  paintCrystal(p, {500, 560}, 170, 8, QColor(0xff, 0x9c, 0xe0));
  paintCrystal(p, {450, 575}, 90, -14, QColor(0x90, 0xff, 0xd0));
  paintCrystal(p, {560, 580}, 80, 20, QColor(0x90, 0xe0, 0xff));
  paintDragon(
      p, {.at = {310, 610}, .size = 0.85, .coat = coats::blue(), .baby = true, .waving = true});
  // The gem is placed in picture coordinates, 80 right of and 110 above the dragon's `at`; moving
  // or resizing the dragon means moving the gem too.
  paintGem(p, {390, 500}, 34, QColor(0xff, 0x60, 0x90));  // held up in the waving paw
}

}  // namespace zorvik::scenes
