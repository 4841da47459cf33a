#pragma once

// A parent's tune made into a melody of the pack: read with libsndfile (WAV,
// FLAC, Ogg Vorbis, AIFF and whatever else it reads), mixed down to mono,
// brought to the pack's sample rate, ended in the pack's silence and levelled
// to the melodies' loudness.

#include <optional>
#include <string>
#include <vector>

namespace zorvik {

// The bytes of the WAV file, or nothing and the reason in error.
std::optional<std::string> packMelodyFrom(const std::string& path, std::string& error);

// The file name extensions of every kind of sound file libsndfile reads, such as "flac".
std::vector<std::string> readableSoundExtensions();

}  // namespace zorvik
