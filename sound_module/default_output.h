#pragma once

// The output the desktop plays to now. Qt's own list of devices learns of new
// outputs as they come, but keeps the default it found first: headphones that
// become the default mid-game would stay unheard. So each cue asks the sound
// server itself which output is the default, on the player's thread, and
// takes that output from Qt's list.

#include <QAudioDevice>

namespace zorvik {

// Qt's idea of the default when the sound server cannot be asked, or names an
// output Qt does not know yet; a null device when there is no output at all.
QAudioDevice currentDefaultOutput();

}  // namespace zorvik
