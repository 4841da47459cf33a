/*
 * Turns a picture number into a finished square image by looking up a scene function in a table
 * and letting it paint on a white canvas. The shared outdoor backdrop lives here too; scenes call
 * it before adding their own figures, because it fills the sky and the land.
 */
#include "tools/art/scenes.h"

#include <QPainter>
#include <array>
#include <stdexcept>
#include <string>

#include "tools/art/scene_kit.h"

namespace zorvik {
namespace scenes {

// The sky runs 60 below the horizon so that the uneven hill tops have sky behind them, and the
// stars stop 40 above it: a horizon of 470 gives 530 and 430. The stars get the generator before
// the hills do, so the values they draw decide where the hills' sequence begins.
void outdoors(QPainter& p, TimeOfDay time, Season season, double horizon, double nearTop,
              ArtRandom& random) {
  paintSky(p, QRectF(0, 0, Side, horizon + 60), time);
  if (time == TimeOfDay::Night || time == TimeOfDay::Dusk) {
    paintStars(p, QRectF(0, 0, Side, horizon - 40), random, time == TimeOfDay::Night ? 70 : 30);
  }
  paintHills(p, horizon, nearTop, season, time, random);
}

}  // namespace scenes

// The position in the table is the picture number. Too many entries fail to compile, but a missing
// one would leave a null pointer at the end.
QImage paintPicture(int number) {
  using Scene = void (*)(QPainter&);
  // In picture order; each picture's melody is chosen to fit it.
  static constexpr std::array<Scene, PictureCount> Scenes = {
      scenes::blueDragonOverCastle,
      scenes::dragonRestsByCastleAtSunset,
      scenes::nightFlightPastTheMoon,
      scenes::knightMeetsDragon,
      scenes::autumnWalk,
      scenes::picnic,
      scenes::princessOnTower,
      scenes::princessGarden,
      scenes::storyAtDusk,
      scenes::wizardConjuresStars,
      scenes::wizardPotions,
      scenes::wizardAndOwl,
      scenes::eggHatching,
      scenes::babiesHatched,
      scenes::motherKeepsEggsWarm,
      scenes::familyOnHill,
      scenes::familyFliesHome,
      scenes::dragonsAsleep,
      scenes::forestFriends,
      scenes::autumnForestOwl,
      scenes::forestDawn,
      scenes::ducklingsOnLake,
      scenes::knightRowsBoat,
      scenes::moonlitLake,
      scenes::treasureGuard,
      scenes::countingCoins,
      scenes::crystalCave,
      scenes::snowmanAtCastle,
      scenes::skatingOnLake,
      scenes::firOnWinterNight,
      scenes::sailToIsland,
      scenes::flightOverSunsetSea,
      scenes::treasureIsland,
      scenes::fireworksOverCastle,
      scenes::dragonLightsTheSky,
      scenes::rainbowMountains,
      scenes::cherryBlossomMountain,
      scenes::sledgeRide,
      scenes::parade,
      scenes::dragonHuntersTriumph,
  };
  if (number < 0 || number >= PictureCount) {
    throw std::out_of_range("there is no picture " + std::to_string(number));
  }
  // A new QImage holds undefined pixels, hence the fill.
  QImage image(PictureSide, PictureSide, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // No scaling is set, so one scene unit is one pixel and PictureSide has to agree with the
  // scenes' Side of 640.
  Scenes[number](painter);
  // Painting must end before the image is handed out.
  painter.end();
  return image;
}

}  // namespace zorvik
