#pragma once

// Qt's sound loader waits forever for a WAV file whose header promises more
// than the file holds (and while it waits, destroying any sound effect
// freezes the game), so every file is looked over here before Qt sees it.

#include <istream>

namespace zorvik {

// True for a complete RIFF WAVE file of 8- or 16-bit PCM, mono or stereo,
// whose sample data lies wholly inside the file in whole frames.
bool isPlayableWave(std::istream& in);

}  // namespace zorvik
