#pragma once

// Changing a decoded sound for a sound device that will not take it as it
// is: to another channel count, and to another sample rate by straight-line
// interpolation between neighbouring frames. That is plain but clean enough
// for short cues; it is only needed where the sound system does not convert
// by itself.

#include "media/sound_file.h"

namespace zorvik {

// Mono goes to every channel; more channels to one are averaged; otherwise
// channel c keeps channel c, and channels the sound lacks stay silent.
DecodedSound remixed(const DecodedSound& sound, int channels);

// As long as before at the new rate, give or take a frame.
DecodedSound resampled(const DecodedSound& sound, int sampleRate);

}  // namespace zorvik
