#pragma once

// Test pictures encoded on the spot with libjpeg's compressor; no picture file
// is kept. Two kinds of content: two flat halves, so a decoder that mixes up
// rows or channels shows it, and soft gradients with a fine grid and a grain,
// which carry detail like a photo does and give the decoder real work.

#include <cstdint>
#include <vector>

namespace zorvik::testing {

enum class JpegKind { Baseline, Progressive, Grayscale, Cmyk, Ycck };

// One pixel as stored: 3 components for colour, 1 for grey, 4 (inverted, as
// Adobe writes them) for CMYK and YCCK.
struct Sample {
  std::uint8_t c0 = 0, c1 = 0, c2 = 0, c3 = 0;
};

struct JpegFixture {
  int width = 64;
  int height = 64;
  JpegKind kind = JpegKind::Baseline;
  Sample top;
  Sample bottom;
};

struct SampleJpeg {
  int width = 64;
  int height = 64;
  JpegKind kind = JpegKind::Baseline;
  int quality = 85;
};

// Two flat halves: `top` above the middle row, `bottom` from it on.
std::vector<std::uint8_t> encodeJpeg(const JpegFixture& fixture);
// Gradients, grid and grain, the same on every run.
std::vector<std::uint8_t> encodeSampleJpeg(const SampleJpeg& sample);

// Rewrites the size in the frame header, leaving the picture data as it is.
void patchFrameSize(std::vector<std::uint8_t>& jpeg, int width, int height);

}  // namespace zorvik::testing
