/*
 * Builds the game's cues as scores, each a tempo and a list of parts with voice, notes and level.
 */
#include "tools/sound/cues.h"

#include "tools/sound/voices.h"

namespace zorvik {

Score newRoundJingle() {
  return {480, {{voices::marimba(), "C5 E5 G5 C6:3", 1.0}, {voices::bell(), "r:3 G6:3", 0.35}}};
}

Score oopsCue() {
  Voice soft = voices::flute();
  soft.vibratoDepth = 0.0;
  return {220, {{soft, "E5 C5:2", 1.0}}};
}

Score rightDing() {
  return {400, {{voices::bell(), "G5 C6:4", 1.0}, {voices::bell(), "r:1 E6:4", 0.4}}};
}

// All three parts last 16 beats; the second brass rests for the first eight. Each triplet ends in
// 0.334 to fill its beat exactly.
Score finalFanfare() {
  return {150,
          {{voices::brass(),
            "G4:0.333 G4:0.333 G4:0.334 C5 G4 C5 | E5:0.333 E5:0.333 E5:0.334 G5 E5 G5 |"
            "C6:1.5 G5:0.5 E5:0.5 G5:0.5 C6 | C6:4",
            1.0},
           {voices::brass(), "r:8 E5:1.5 E5:0.5 C5:0.5 E5:0.5 E5 | G5:4", 0.45},
           {voices::softBass(), "C3:2 G2:2 | C3:2 G2:2 | C3:2 G2:2 | C3:4", 0.45}}};
}

}  // namespace zorvik
