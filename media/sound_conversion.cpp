/*
 * Converts interleaved 16-bit sound to another channel count or sample rate, building a new sound
 * and leaving the argument as it was. The two functions do not depend on each other, so a caller
 * that needs both can chain them. The wanted channel count and rate must be above zero.
 */
#include "media/sound_conversion.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace zorvik {

DecodedSound remixed(const DecodedSound& sound, int channels) {
  if (channels == sound.channels) return sound;
  const auto frames = static_cast<std::size_t>(sound.frames());
  const auto from = static_cast<std::size_t>(sound.channels);
  const auto to = static_cast<std::size_t>(channels);
  DecodedSound out{sound.sampleRate, channels, std::vector<std::int16_t>(frames * to)};
  for (std::size_t frame = 0; frame < frames; ++frame) {
    const std::int16_t* in = &sound.samples[frame * from];
    std::int16_t* target = &out.samples[frame * to];
    if (to == 1) {
      int sum = 0;
      for (std::size_t c = 0; c < from; ++c) sum += in[c];
      // The division drops the fraction toward zero: 100 and -103 average to -3 / 2 = -1.
      target[0] = static_cast<std::int16_t>(sum / static_cast<int>(from));
    } else {
      for (std::size_t c = 0; c < to; ++c) {
        target[c] = from == 1 ? in[0] : c < from ? in[c] : std::int16_t{0};
      }
    }
  }
  return out;
}

DecodedSound resampled(const DecodedSound& sound, int sampleRate) {
  if (sampleRate == sound.sampleRate || sound.frames() == 0) {
    return {sampleRate, sound.channels, sound.samples};
  }
  const std::int64_t inFrames = sound.frames();
  // Multiplying before dividing keeps the precision, and the result rounds down: 1000 frames from
  // 44100 to 48000 Hz become 1088.
  const std::int64_t outFrames = inFrames * sampleRate / sound.sampleRate;
  const auto channels = static_cast<std::size_t>(sound.channels);
  DecodedSound out{sampleRate, sound.channels,
                   std::vector<std::int16_t>(static_cast<std::size_t>(outFrames) * channels)};
  for (std::int64_t frame = 0; frame < outFrames; ++frame) {
    // Where the frame falls in the sound, as a whole frame and a fraction of the next.
    const std::int64_t position = frame * sound.sampleRate;
    const auto before = static_cast<std::size_t>(position / sampleRate);
    // The last frame has no successor and stands in for it. Doubling the rate of 2 frames gives 4,
    // and the last falls at 1.5, between frame 1 and itself.
    const auto after = static_cast<std::size_t>(std::min(position / sampleRate + 1, inFrames - 1));
    const double fraction = static_cast<double>(position % sampleRate) / sampleRate;
    for (std::size_t c = 0; c < channels; ++c) {
      const double a = sound.samples[before * channels + c];
      const double b = sound.samples[after * channels + c];
      out.samples[static_cast<std::size_t>(frame) * channels + c] =
          static_cast<std::int16_t>(std::lround(a + (b - a) * fraction));
    }
  }
  return out;
}

}  // namespace zorvik
