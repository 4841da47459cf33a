#pragma once

// Pictures of our own, encoded on the spot with libjpeg's compressor: soft
// colour gradients with a fine grid on top, so they carry detail like a
// photo does and the decoder has real work to do. Shared by the bad-media
// tests, the fuzzers' seeds and the picture benchmarks.

#include <cstdint>
#include <vector>

namespace zorvik::samples {

enum class JpegKind { Baseline, Progressive, Grayscale, Cmyk };

struct SampleJpeg {
  int width = 64;
  int height = 64;
  JpegKind kind = JpegKind::Baseline;
  int quality = 85;
};

std::vector<std::uint8_t> encodeSampleJpeg(const SampleJpeg& sample);

}  // namespace zorvik::samples
