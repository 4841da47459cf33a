#pragma once

// Reads the format and the samples of a 16-bit PCM WAV file, walking its chunks
// as any player does.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zorvik::test {

struct PcmSound {
  int formatTag = 0;
  int channels = 0;
  int sampleRate = 0;
  int bitsPerSample = 0;
  std::vector<std::int16_t> samples;  // interleaved

  double seconds() const;
  // Seconds of exact zeros at the end of the sound.
  double trailingSilenceSeconds() const;
  // The sounding part: everything before the trailing silence.
  double soundingSeconds() const { return seconds() - trailingSilenceSeconds(); }
  // The samples as shares of full scale, the channels mixed into one.
  std::vector<float> mono() const;
};

// Nothing when the bytes are not a RIFF WAVE file with a fmt and a data chunk.
std::optional<PcmSound> readPcm(const std::string& bytes);

}  // namespace zorvik::test
