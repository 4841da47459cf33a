#pragma once

// 16-bit PCM mono WAV files at our one sample rate.

#include <string>
#include <vector>

namespace zorvik {

// The whole file: RIFF header, then the samples (full scale is 1.0), then
// `silenceSeconds` of zeros. One of the game's sound backends cuts the last
// moments of a file, so every cue ends in silence that may be lost.
std::string wavFile(const std::vector<float>& samples, double silenceSeconds);

}  // namespace zorvik
