#pragma once

// 16-bit PCM mono WAV files at our one sample rate.

#include <string>
#include <vector>

namespace zorvik {

// The whole file: RIFF header, then the samples (full scale is 1.0).
std::string wavFile(const std::vector<float>& samples);

}  // namespace zorvik
