// The note lists our tunes are written in: a slip in reading a sharp, a flat or
// a length would put a wrong note into a famous tune.

#include "tools/sound/note_list.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace zorvik {
namespace {

TEST(NoteList, ReadsPitchesAndLengths) {
  struct Case {
    std::string text;
    double frequency;
    double beats;
  };
  const Case cases[] = {
      {"A4", 440.0, 1.0},        {"C4", 261.626, 1.0},        {"A5:2", 880.0, 2.0},
      {"F#4:0.5", 369.994, 0.5}, {"Bb3:1.5", 233.082, 1.5},   {"G#4", 415.305, 1.0},
      {"r:3", 0.0, 3.0},         {"C6:0.25", 1046.502, 0.25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto notes = parseNotes(c.text);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_NEAR(notes[0].frequency, c.frequency, 0.01);
    EXPECT_DOUBLE_EQ(notes[0].beats, c.beats);
  }
}

TEST(NoteList, BarLinesAndLineBreaksOnlyHelpTheEye) {
  const auto notes = parseNotes("E5 D5 | C5:2\n| r  G4");
  ASSERT_EQ(notes.size(), 5u);
  EXPECT_DOUBLE_EQ(notes[2].beats, 2.0);
  EXPECT_EQ(notes[3].frequency, 0.0);
}

TEST(NoteList, RefusesWhatIsNotANote) {
  for (const char* text : {"H4", "C", "C44", "Cx4", "C4:", "C4:0", "C4:-1", "C4:two"}) {
    SCOPED_TRACE(text);
    EXPECT_THROW(parseNotes(text), std::invalid_argument);
  }
}

}  // namespace
}  // namespace zorvik
