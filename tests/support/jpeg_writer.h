#pragma once

// Test pictures encoded on the spot with libjpeg's compressor; no picture file
// is kept. Three kinds of content: two flat halves, so a decoder that mixes up
// rows or channels shows it; four flat quarters, so a picture turned or
// mirrored the wrong way shows it; and soft gradients with a fine grid and a
// grain, which carry detail like a photo does and give the decoder real work.
// On top, what cameras and editors add: an EXIF block, stray bytes.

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

// Quarters in the order top left, top right, bottom left, bottom right.
struct QuartersJpeg {
  int width = 64;
  int height = 32;
  JpegKind kind = JpegKind::Baseline;
  Sample quarters[4];
};

struct SampleJpeg {
  int width = 64;
  int height = 64;
  JpegKind kind = JpegKind::Baseline;
  int quality = 85;
};

// Two flat halves: `top` above the middle row, `bottom` from it on.
std::vector<std::uint8_t> encodeJpeg(const JpegFixture& fixture);
std::vector<std::uint8_t> encodeQuartersJpeg(const QuartersJpeg& picture);
// Gradients, grid and grain, the same on every run.
std::vector<std::uint8_t> encodeSampleJpeg(const SampleJpeg& sample);

enum class ByteOrder { Intel, Motorola };

// The content of an APP1 segment as a camera writes it: "Exif\0\0", a TIFF
// header in the given byte order and a first IFD holding the orientation tag.
std::vector<std::uint8_t> exifBlock(int orientation, ByteOrder order = ByteOrder::Intel);

// The picture with a segment (marker 0xFF `marker`) right after its start
// marker, where phones put their EXIF block.
std::vector<std::uint8_t> withSegment(std::vector<std::uint8_t> jpeg, std::uint8_t marker,
                                      const std::vector<std::uint8_t>& content);

// The picture with bytes put in just before its first marker 0xFF `marker`,
// such as the start of the scan 0xDA or the end 0xD9.
std::vector<std::uint8_t> withBytesBefore(std::vector<std::uint8_t> jpeg, std::uint8_t marker,
                                          const std::vector<std::uint8_t>& bytes);

// Rewrites the size in the frame header, leaving the picture data as it is.
void patchFrameSize(std::vector<std::uint8_t>& jpeg, int width, int height);

}  // namespace zorvik::testing
