#pragma once

// A small additive synthesiser: every note is a sum of harmonics read from a
// one-cycle table, shaped by an envelope that always starts and ends with a
// short ramp, so no note clicks however it is cut.

#include <array>
#include <string_view>
#include <vector>

#include "media_folder/media_pack_format.h"

namespace zorvik {

inline constexpr int SampleRate = PackSampleRate;

struct Voice {
  std::array<double, 8> harmonics{};  // amplitude of harmonic 1..8
  double attackSeconds = 0.01;
  double decayPerSecond = 0.0;   // exponential fall while the note is held (0 = organ-like)
  double releaseSeconds = 0.05;  // fade after the note's written length
  double legato = 0.9;           // share of the written length the note is held
  double vibratoHertz = 0.0;
  double vibratoDepth = 0.0;  // as a share of the frequency
  // A struck voice (a bar, a bell, a string) lets a note ring on under the next
  // one; a blown or bowed voice plays one note at a time, ending a note where
  // the next begins. Either way a pitch struck again ends its own ringing first.
  bool letsRing = false;
};

// One line of music: a voice, the notes and how loud this line is in the mix.
struct Part {
  Voice voice;
  std::string_view notes;
  double gain = 1.0;
};

struct Score {
  double beatsPerMinute = 120.0;
  std::vector<Part> parts;
};

// The mix of all parts at the level their gains give; see setLoudness() for
// bringing it to the level it is heard at.
std::vector<float> renderScore(const Score& score);

}  // namespace zorvik
