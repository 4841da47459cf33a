#pragma once

// 16-bit PCM mono WAV files, the format of every sound of the pack.

#include <string>
#include <vector>

namespace zorvik {

// The whole file: RIFF header, then the samples (full scale is 1.0), clipped
// to full scale.
std::string monoWavFile(const std::vector<float>& samples, int sampleRate);

}  // namespace zorvik
