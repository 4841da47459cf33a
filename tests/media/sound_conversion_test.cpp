/*
 * Checks channel remixing and resampling of interleaved 16-bit sound, with exact samples for tiny
 * inputs and with length and pitch for a full second of tone.
 */
#include "media/sound_conversion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace zorvik {
namespace {

TEST(SoundConversion, RemixesChannels) {
  const DecodedSound mono{8000, 1, {100, -200}};
  const DecodedSound stereo{8000, 2, {100, 300, -200, -400}};
  EXPECT_EQ(remixed(mono, 2).samples, (std::vector<std::int16_t>{100, 100, -200, -200}));
  // Going down to mono averages each frame: (100 + 300) / 2 is 200 and (-200 - 400) / 2 is -300.
  // Going up from stereo to four channels leaves the added ones silent.
  EXPECT_EQ(remixed(stereo, 1).samples, (std::vector<std::int16_t>{200, -300}));
  EXPECT_EQ(remixed(stereo, 4).samples,
            (std::vector<std::int16_t>{100, 300, 0, 0, -200, -400, 0, 0}));
  EXPECT_EQ(remixed(stereo, 2).samples, stereo.samples);
  EXPECT_EQ(remixed(stereo, 4).channels, 4);
}

TEST(SoundConversion, ResamplesBetweenNeighbouringFrames) {
  const DecodedSound up = resampled(DecodedSound{22050, 2, {0, 1000, 100, -1000, 200, 0}}, 44100);
  EXPECT_EQ(up.sampleRate, 44100);
  // Doubling the rate puts every second frame halfway between two inputs: left 0 and 100 give 50,
  // right 1000 and -1000 give 0. The last frame has no successor, so it is repeated.
  EXPECT_EQ(up.samples,
            (std::vector<std::int16_t>{0, 1000, 50, 0, 100, -1000, 150, -500, 200, 0, 200, 0}));
  EXPECT_EQ(resampled(DecodedSound{48000, 1, {}}, 44100).frames(), 0);
}

int zeroCrossings(const std::vector<std::int16_t>& samples) {
  int crossings = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) {
    // Zero counts as positive, so passing through an exact zero is not counted twice.
    if ((samples[i - 1] < 0) != (samples[i] < 0)) ++crossings;
  }
  return crossings;
}

// A second of 1 kHz at 48 kHz, taken to the rates devices like.
TEST(SoundConversion, KeepsLengthAndPitch) {
  DecodedSound tone{48000, 1, {}};
  for (int i = 0; i < 48000; ++i) {
    // The half-sample offset keeps samples off the exact zeros of the sine, where rounding could
    // blur the sign.
    tone.samples.push_back(static_cast<std::int16_t>(
        std::lround(10000 * std::sin(2 * std::numbers::pi * 1000 * (i + 0.5) / 48000))));
  }
  for (const int rate : {8000, 22050, 44100, 96000}) {
    SCOPED_TRACE(rate);
    const DecodedSound out = resampled(tone, rate);
    EXPECT_NEAR(static_cast<double>(out.frames()), rate, 1);
    // Each cycle crosses zero twice, so 1000 cycles give about 2000 crossings at any rate; the
    // tolerance covers the ends.
    EXPECT_NEAR(zeroCrossings(out.samples), 2000, 2);
  }
}

}  // namespace
}  // namespace zorvik
