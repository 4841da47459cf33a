#pragma once

// The short sounds of the game and the fanfare of the won final: our own little
// tunes, not borrowed ones.

#include "tools/sound/synth.h"

namespace zorvik {

Score newRoundJingle();  // 01.wav: a bright rising sparkle
Score oopsCue();         // 02.wav: a soft, kind "oh-oh", never a buzzer
Score rightDing();       // 03.wav: a happy two-bell "ding"
Score finalFanfare();    // 39.wav: the dragon hunters' triumph

}  // namespace zorvik
