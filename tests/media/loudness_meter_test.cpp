// The loudness meter that levels the pack's sounds: a wrong filter or gate
// would make some instruments louder than others all over again.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "media/loudness.h"

namespace zorvik {
namespace {

constexpr int Rate = 44100;

std::vector<float> tone(double frequency, double amplitude, double seconds, double phase = 0.0) {
  std::vector<float> samples(static_cast<std::size_t>(seconds * Rate));
  for (std::size_t i = 0; i < samples.size(); ++i) {
    samples[i] = static_cast<float>(
        amplitude *
        std::sin(2.0 * std::numbers::pi * frequency * static_cast<double>(i) / Rate + phase));
  }
  return samples;
}

std::vector<float> joined(std::vector<float> first, const std::vector<float>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// The reference figures are those of a broadcast loudness meter for the same
// tones; the 997 Hz tone at full scale reads -3.01 LUFS by definition.
TEST(LoudnessMeter, WeighsTonesAsTheEarDoes) {
  struct Case {
    double frequency;
    double amplitude;
    double lufs;
  };
  const Case cases[] = {{997, 1.0, -3.01}, {997, 0.5, -9.03}, {997, 0.1, -23.01}, {30, 0.5, -18.0},
                        {100, 0.5, -10.9}, {5000, 0.5, -5.7}, {10000, 0.5, -5.7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frequency);
    EXPECT_NEAR(integratedLoudness(tone(c.frequency, c.amplitude, 3.0), Rate), c.lufs, 0.1);
  }
}

// A plain mean over the whole of these sounds would be 4 dB below the loud part;
// the gates leave out all but the few blocks that reach into the loud part.
TEST(LoudnessMeter, QuietStretchesDoNotPullTheMeasureDown) {
  const std::vector<float> loud = tone(997, 0.5, 2.0);
  const double alone = integratedLoudness(loud, Rate);
  EXPECT_NEAR(alone, -9.03, 0.01);
  EXPECT_NEAR(integratedLoudness(joined(loud, std::vector<float>(3 * Rate, 0.0f)), Rate), -9.37,
              0.01);
  EXPECT_NEAR(integratedLoudness(joined(loud, tone(997, 0.04, 3.0)), Rate), -9.37, 0.01);
  EXPECT_TRUE(std::isinf(integratedLoudness(std::vector<float>(Rate, 0.0f), Rate)));
}

// A tone at a quarter of the sample rate, sampled 45 degrees off its crests,
// never has a sample above 0.707, yet swings to 1.0 between the samples.
TEST(LoudnessMeter, TruePeakSeesBetweenTheSamples) {
  std::vector<float> sound = tone(Rate / 4.0, 1.0, 0.5, std::numbers::pi / 4);
  for (std::size_t i = 0; i < 441; ++i) {  // fade in and out over 10 ms
    const auto fade = static_cast<float>(static_cast<double>(i) / 441.0);
    sound[i] *= fade;
    sound[sound.size() - 1 - i] *= fade;
  }
  EXPECT_NEAR(truePeak(sound), 1.0, 0.01);
  EXPECT_NEAR(truePeak(tone(997, 0.5, 1.0)), 0.5, 0.005);
}

TEST(LoudnessMeter, SetsTheLoudnessUnlessThePeakWouldPassTheCeiling) {
  std::vector<float> sound = tone(997, 0.01, 2.0);
  setLoudness(sound, Rate, -16.0, -1.0);
  EXPECT_NEAR(integratedLoudness(sound, Rate), -16.0, 0.01);

  // A tone at -2 LUFS would peak at +1 dBFS: the ceiling holds it at -1 dBFS.
  setLoudness(sound, Rate, -2.0, -1.0);
  EXPECT_NEAR(decibels(truePeak(sound)), -1.0, 0.01);
  EXPECT_NEAR(integratedLoudness(sound, Rate), -4.01, 0.02);
}

}  // namespace
}  // namespace zorvik
