#pragma once

// Test pictures made on the spot with libjpeg's compressor: the top half of
// the picture is one sample, the bottom half another, so a decoder that mixes
// up rows or channels shows it.

#include <cstdint>
#include <vector>

namespace zorvik::test {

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

std::vector<std::uint8_t> encodeJpeg(const JpegFixture& fixture);

// Rewrites the size in the frame header, leaving the picture data as it is.
void patchFrameSize(std::vector<std::uint8_t>& jpeg, int width, int height);

}  // namespace zorvik::test
