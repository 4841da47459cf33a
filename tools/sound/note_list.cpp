/*
 * Turns tune text into notes. The parser cuts the text at spaces, newlines and bar lines, and each
 * token is split at its colon into pitch and length. Any part that does not fit throws with the
 * whole token in the message, so no partial list is returned.
 */
#include "tools/sound/note_list.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

namespace zorvik {
namespace {

// Semitones of the naturals above C.
int semitoneOf(char letter) {
  switch (letter) {
    case 'C':
      return 0;
    case 'D':
      return 2;
    case 'E':
      return 4;
    case 'F':
      return 5;
    case 'G':
      return 7;
    case 'A':
      return 9;
    case 'B':
      return 11;
    default:
      return -1;
  }
}

[[noreturn]] void fail(std::string_view token) {
  throw std::invalid_argument("cannot read the note \"" + std::string(token) + "\"");
}

double frequencyOf(std::string_view pitch, std::string_view token) {
  if (pitch.empty() || semitoneOf(pitch[0]) < 0) fail(token);
  int semitone = semitoneOf(pitch[0]);
  std::size_t at = 1;
  if (at < pitch.size() && (pitch[at] == '#' || pitch[at] == 'b')) {
    semitone += pitch[at] == '#' ? 1 : -1;
    ++at;
  }
  // Exactly one octave digit from 0 to 8 must remain, so "C", "C10" and "C##4" fail.
  if (at + 1 != pitch.size() || pitch[at] < '0' || pitch[at] > '8') fail(token);
  const int octave = pitch[at] - '0';
  // A4 gives 12 * 5 + 9 = 69 and so 440 Hz. Cb4 gives 59, the same as B3.
  const int midi = 12 * (octave + 1) + semitone;
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// from_chars, not stod: the lengths must read the same whatever the user's locale
// says a decimal point looks like.
double beatsOf(std::string_view text, std::string_view token) {
  double beats = 0.0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, beats);
  // Text left over after the number, as in "1.5x", is an error too.
  if (error != std::errc() || stop != end || beats <= 0.0) fail(token);
  return beats;
}

Note noteOf(std::string_view token) {
  const std::size_t colon = token.find(':');
  const std::string_view pitch = token.substr(0, colon);
  Note note;
  note.frequency = pitch == "r" ? 0.0 : frequencyOf(pitch, token);
  if (colon != std::string_view::npos) note.beats = beatsOf(token.substr(colon + 1), token);
  return note;
}

}  // namespace

std::vector<Note> parseNotes(std::string_view text) {
  std::vector<Note> notes;
  std::size_t at = 0;
  while (at < text.size()) {
    // Other white space, such as a tab, does not separate notes and makes the token fail.
    if (text[at] == ' ' || text[at] == '\n' || text[at] == '|') {
      ++at;
      continue;
    }
    std::size_t end = text.find_first_of(" \n|", at);
    if (end == std::string_view::npos) end = text.size();
    notes.push_back(noteOf(text.substr(at, end - at)));
    at = end;
  }
  return notes;
}

}  // namespace zorvik
