// Winter: snow at the castle, skating, the New Year fir and a sledge ride.

#include "tools/art/castle.h"
#include "tools/art/dragon.h"
#include "tools/art/ink.h"
#include "tools/art/people.h"
#include "tools/art/scene_kit.h"
#include "tools/art/winter.h"

namespace zorvik::scenes {
namespace {

// The ice is an ellipse that just fits the area, lit from the top edge down. A large area may
// overhang the picture, as it does in skatingOnLake, and then only the middle of the ellipse
// shows.
void frozenLake(QPainter& p, const QRectF& area, TimeOfDay time) {
  const QColor ice = lit(QColor(0xc8, 0xe8, 0xff), time);
  ink::fill(p, ink::ellipse(area.center(), area.width() / 2, area.height() / 2),
            ink::vertical(area.top(), area.bottom(), ice.lighter(108), ice.darker(110)));
  // Four white glints are spread over the middle of the ice, alternately 10 above and 14 below its
  // centre. Their starting points scale with the width, but each stays 60 long: for a width of 720
  // they start 216 and 86.4 left of the centre, then 43.2 and 172.8 right of it.
  for (int i = 0; i < 4; ++i) {
    QPainterPath streak;
    const QPointF at =
        area.center() + QPointF(-area.width() * 0.3 + i * area.width() * 0.18, -10 + (i % 2) * 24);
    streak.moveTo(at);
    streak.lineTo(at + QPointF(60, -8));
    ink::stroke(p, streak, QColor(255, 255, 255, 200), 3);
  }
}

// The point given is the middle of the blade. The right end curls up, reaching 6 further out and 8
// higher, so a width of 40 runs from -20 to 26.
void skates(QPainter& p, QPointF at, double width) {
  QPainterPath blade;
  blade.moveTo(at + QPointF(-width / 2, 0));
  blade.lineTo(at + QPointF(width / 2, 0));
  blade.quadTo(at + QPointF(width / 2 + 8, 0), at + QPointF(width / 2 + 6, -8));
  ink::stroke(p, blade, ink::Outline, 5);
  ink::stroke(p, blade, QColor(0xe8, 0xf0, 0xff), 2.5);
}

}  // namespace

void snowmanAtCastle(QPainter& p) {
  ArtRandom random(127);
  outdoors(p, TimeOfDay::Day, Season::Winter, 400, 480, random);
  paintCloud(p, {140, 100}, 120, QColor(0xf0, 0xf4, 0xff));
  paintCastle(p, {.at = {330, 470}, .size = 0.8, .roofs = QColor(0x4a, 0x6c, 0xe0), .snowy = true},
              TimeOfDay::Day);
  paintPine(p, {50, 500}, 140, Season::Winter, TimeOfDay::Day);
  paintPine(p, {600, 510}, 120, Season::Winter, TimeOfDay::Day);
  paintSnowman(p, {440, 615}, 200, QColor(0xe8, 0x40, 0x50));
  paintDragon(p, {.at = {190, 615}, .size = 0.9, .coat = coats::red(), .waving = true});
  // Snow comes last and covers the whole picture, so flakes fall in front of the friends as well
  // as behind.
  paintSnowfall(p, QRectF(0, 0, Side, Side), random, 90);
}

void skatingOnLake(QPainter& p) {
  ArtRandom random(128);
  outdoors(p, TimeOfDay::Day, Season::Winter, 380, 430, random);
  paintSun(p, {540, 90}, 40);
  paintPine(p, {60, 440}, 140, Season::Winter, TimeOfDay::Day);
  paintPine(p, {590, 430}, 110, Season::Winter, TimeOfDay::Day);
  paintLeafyTree(p, {160, 430}, 110, Season::Winter, TimeOfDay::Day);
  frozenLake(p, QRectF(-40, 440, 720, 230), TimeOfDay::Day);
  paintKnight(p, {.at = {220, 600},
                  .size = 0.9,
                  .tabard = QColor(0x3a, 0xa8, 0x60),
                  .holds = KnightHolds::Nothing,
                  .waving = true});
  // The blade is painted over the knight, 5 to the right of his point and 6 below it. It is not
  // attached to him, so it has to be moved by hand when he is.
  skates(p, {225, 606}, 40);
  paintDragon(p, {.at = {440, 605}, .size = 0.85, .facingLeft = true, .coat = coats::blue()});
  skates(p, {445, 612}, 60);
  // This snow stops at y = 400, above the lake's top edge at 440, which keeps flakes off the ice.
  paintSnowfall(p, QRectF(0, 0, Side, 400), random, 40);
}

void firOnWinterNight(QPainter& p) {
  ArtRandom random(129);
  outdoors(p, TimeOfDay::Night, Season::Winter, 430, 500, random);
  paintMoon(p, {110, 110}, 40);
  paintCastle(p, {.at = {520, 460}, .size = 0.45, .litWindows = true, .snowy = true},
              TimeOfDay::Night);
  // The fir goes after the castle to stand in front of it, and before the dragon and the snowman,
  // who may overlap its branches.
  paintDressedFir(p, {300, 600}, 380, TimeOfDay::Night);
  paintDragon(p, {.at = {500, 620},
                  .size = 0.6,
                  .facingLeft = true,
                  .coat = coats::green(),
                  .baby = true,
                  .waving = true});
  paintSnowman(p, {100, 615}, 150, QColor(0x50, 0x90, 0xe0));
  paintSnowfall(p, QRectF(0, 0, Side, Side), random, 70);
}

void sledgeRide(QPainter& p) {
  ArtRandom random(137);
  // The sky fills the whole square here because the slope falls from y = 300 on the left to 560 on
  // the right and would leave a gap under a shorter sky.
  paintSky(p, QRectF(0, 0, Side, Side), TimeOfDay::Day);
  paintCloud(p, {480, 90}, 120, QColor(0xf0, 0xf4, 0xff));
  paintMountains(p, 380, QColor(0x9a, 0xb0, 0xe0), TimeOfDay::Day, random, true);
  // The hillside reaches beyond the left, right and bottom edges, so its outline shows only along
  // the slope.
  QPainterPath slope;
  slope.moveTo(-10, 300);
  slope.cubicTo(200, 300, 400, 520, 660, 560);
  slope.lineTo(660, 660);
  slope.lineTo(-10, 660);
  slope.closeSubpath();
  ink::fill(p, slope, ink::vertical(300, 640, QColor(0xff, 0xff, 0xff), QColor(0xd0, 0xe0, 0xf8)));
  paintPine(p, {80, 330}, 120, Season::Winter, TimeOfDay::Day);
  paintPine(p, {580, 580}, 110, Season::Winter, TimeOfDay::Day);
  // The riders sit on the sledge's seat, which tilts with the slope.
  paintSledge(p, {300, 460}, 1.5, 22);
  // The riders follow the sledge's tilt: the dragon is 100 further along and 40 lower, an angle of
  // about 22 degrees, which agrees with the 22 given to paintSledge. Change one and the other
  // needs to follow.
  paintKnight(p, {.at = {272, 400}, .size = 0.62, .holds = KnightHolds::Nothing, .waving = true});
  paintDragon(p, {.at = {372, 440}, .size = 0.66, .coat = coats::orange(), .waving = true});
  paintSnowfall(p, QRectF(0, 0, Side, Side), random, 50);
}

}  // namespace zorvik::scenes
