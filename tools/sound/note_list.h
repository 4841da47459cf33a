#pragma once

// Tunes are written as plain text so they read like a lead sheet:
// "E5 E5 F5 G5 D5:1.5 C5:0.5 r:2" is a pitch (letter, optional # or b, octave)
// or r for a rest, then the length in beats after a colon (one beat when left out).
// Bar lines "|" are only there for the eye.

#include <string_view>
#include <vector>

namespace zorvik {

struct Note {
  double frequency = 0.0;  // 0 for a rest
  double beats = 1.0;
};

// Throws std::invalid_argument naming the token it cannot read.
std::vector<Note> parseNotes(std::string_view text);

}  // namespace zorvik
