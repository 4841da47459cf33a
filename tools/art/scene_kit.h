#pragma once

// What the scenes share: the sky and the land of an outdoor picture, and the
// list of all scenes in picture order.

#include <QPainter>

#include "tools/art/art_random.h"
#include "tools/art/landscape.h"
#include "tools/art/sky.h"

namespace zorvik::scenes {

inline constexpr double Side = 640.0;

// Sky (with stars at night) and two rows of hills.
void outdoors(QPainter& p, TimeOfDay time, Season season, double horizon, double nearTop,
              ArtRandom& random);

// Castles and festivals (scenes_castle.cpp)
void blueDragonOverCastle(QPainter& p);
void dragonRestsByCastleAtSunset(QPainter& p);
void nightFlightPastTheMoon(QPainter& p);
void fireworksOverCastle(QPainter& p);
void dragonLightsTheSky(QPainter& p);
void parade(QPainter& p);
void dragonHuntersTriumph(QPainter& p);
// Knights, princesses and wizards (scenes_friends.cpp)
void knightMeetsDragon(QPainter& p);
void autumnWalk(QPainter& p);
void picnic(QPainter& p);
void princessOnTower(QPainter& p);
void princessGarden(QPainter& p);
void storyAtDusk(QPainter& p);
void wizardConjuresStars(QPainter& p);
void wizardPotions(QPainter& p);
void wizardAndOwl(QPainter& p);
// Eggs and the dragon family (scenes_family.cpp)
void eggHatching(QPainter& p);
void babiesHatched(QPainter& p);
void motherKeepsEggsWarm(QPainter& p);
void familyOnHill(QPainter& p);
void familyFliesHome(QPainter& p);
void dragonsAsleep(QPainter& p);
// Forest, lake, rainbow and mountains (scenes_nature.cpp)
void forestFriends(QPainter& p);
void autumnForestOwl(QPainter& p);
void forestDawn(QPainter& p);
void ducklingsOnLake(QPainter& p);
void knightRowsBoat(QPainter& p);
void moonlitLake(QPainter& p);
void rainbowMountains(QPainter& p);
void cherryBlossomMountain(QPainter& p);
// Caves (scenes_cave.cpp)
void treasureGuard(QPainter& p);
void countingCoins(QPainter& p);
void crystalCave(QPainter& p);
// Winter (scenes_winter.cpp)
void snowmanAtCastle(QPainter& p);
void skatingOnLake(QPainter& p);
void firOnWinterNight(QPainter& p);
void sledgeRide(QPainter& p);
// Sea (scenes_sea.cpp)
void sailToIsland(QPainter& p);
void flightOverSunsetSea(QPainter& p);
void treasureIsland(QPainter& p);

}  // namespace zorvik::scenes
