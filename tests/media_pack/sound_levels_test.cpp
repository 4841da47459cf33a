// How loud the pack's sounds play: every melody at one loudness whatever its
// instrument, and the cues in balance, so that a wrong answer never sounds
// louder than a right one.

#include <gtest/gtest.h>

#include <QDir>
#include <algorithm>
#include <string>
#include <vector>

#include "generated_pack.h"
#include "media/loudness.h"
#include "tools/sound/levels.h"
#include "tools/sound/note_list.h"
#include "tools/sound/tunes.h"
#include "wav_reader.h"

namespace zorvik {
namespace {

constexpr int MelodyCount = 38;
constexpr double Tolerance = 2.0;  // LU

struct PackSound {
  std::vector<float> samples;
  int sampleRate = 0;
  double loudness() const { return integratedLoudness(samples, sampleRate); }
};

PackSound packSound(const std::string& name) {
  const auto pcm = test::readPcm(test::readBytes(
      QDir(test::generatedPack().path()).filePath(QString::fromStdString("Bin/Melody/" + name))));
  if (!pcm) return {};
  return {pcm->mono(), pcm->sampleRate};
}

double melodiesMedianLoudness() {
  std::vector<double> loudness;
  for (int n = 0; n < MelodyCount; ++n) {
    loudness.push_back(packSound(std::to_string(n) + ".wav").loudness());
  }
  std::nth_element(loudness.begin(), loudness.begin() + MelodyCount / 2, loudness.end());
  return loudness[MelodyCount / 2];
}

TEST(MediaPackLevels, EveryMelodyPlaysAtTheMelodyLoudness) {
  for (int n = 0; n < MelodyCount; ++n) {
    const std::string name = std::to_string(n) + ".wav";
    EXPECT_NEAR(packSound(name).loudness(), levels::Melody, Tolerance) << name;
  }
}

TEST(MediaPackLevels, TheCuesAreInBalance) {
  const double newRound = packSound("01.wav").loudness();
  const double oops = packSound("02.wav").loudness();
  const double ding = packSound("03.wav").loudness();
  const double fanfare = packSound("39.wav").loudness();
  EXPECT_NEAR(newRound, levels::NewRoundJingle, Tolerance);
  EXPECT_NEAR(oops, levels::Oops, Tolerance);
  EXPECT_NEAR(ding, levels::RightDing, Tolerance);
  EXPECT_NEAR(fanfare, levels::Fanfare, Tolerance);

  EXPECT_LE(oops, ding - 3.0) << "a wrong answer must sound clearly softer than a right one";
  EXPECT_GT(newRound, oops);
  EXPECT_LT(newRound, ding);
  EXPECT_GE(fanfare, melodiesMedianLoudness()) << "the won final is the high point";
}

// Haydn's joke is a loud chord after a soft theme, but a child should hear
// the theme and not jump at the chord.
TEST(MediaPackLevels, TheSurpriseChordIsAWinkNotAShock) {
  const PackSound surprise = packSound("9.wav");
  ASSERT_FALSE(surprise.samples.empty());
  // The chord's parts wait for the theme with a rest.
  const Score& score = pictureTunes()[9].score;
  const double chordBeat = parseNotes(score.parts.back().notes).front().beats;
  const auto chordStart =
      static_cast<std::ptrdiff_t>(chordBeat * 60.0 / score.beatsPerMinute * surprise.sampleRate);
  const std::vector<float> theme(surprise.samples.begin(), surprise.samples.begin() + chordStart);
  const std::vector<float> chord(surprise.samples.begin() + chordStart, surprise.samples.end());
  const double themeLoudness = integratedLoudness(theme, surprise.sampleRate);
  const double chordLoudness = integratedLoudness(chord, surprise.sampleRate);
  EXPECT_GT(chordLoudness, themeLoudness);
  EXPECT_LE(chordLoudness, themeLoudness + 5.0);
  EXPECT_NEAR(themeLoudness, levels::Melody, Tolerance);
}

}  // namespace
}  // namespace zorvik
