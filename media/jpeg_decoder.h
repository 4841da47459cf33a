#pragma once

// Our JPEG decoder on top of libjpeg-turbo. It decodes straight to the smallest
// DCT scale that still covers the size the picture will be shown at, so a big
// photo costs a fraction of a full decode, turns the picture upright as its
// EXIF orientation says, and turns every libjpeg failure into an error text
// instead of ending the game. A warning about data that is merely extra or odd
// comes back with the picture; damaged or missing picture data is a failure.

#include <cstdint>
#include <optional>
#include <span>
#include <stop_token>
#include <string>
#include <vector>

namespace zorvik {

// Four bytes a pixel in the order R, G, B, X (X is always 255), rows packed
// one after another with no padding.
inline constexpr int DecodedBytesPerPixel = 4;

struct DecodedImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // RGBX
  // What was odd about a file that still gave a whole picture, such as stray
  // bytes before a marker or data after its end; empty when nothing was.
  std::string warning;
};

// Headers claiming more than this are refused before anything is allocated.
inline constexpr int MaxJpegSide = 16384;
inline constexpr std::int64_t MaxJpegPixels = 50'000'000;

inline constexpr std::int64_t Megabyte = 1 << 20;
// A picture file larger than this is refused before a byte of it is read.
inline constexpr std::int64_t MaxJpegFileBytes = 64 * Megabyte;
// The most memory one decode may take, counted from the header before any of
// it is taken: the decoded pixels and, for a picture stored in several scans
// (progressive), every DCT coefficient of the whole picture at full size. A
// 24-Mpixel progressive phone photo needs about 70 MB.
inline constexpr std::int64_t MaxDecodingBytes = 128 * Megabyte;

// The M of the DCT scale M/8 that gives the smallest image not smaller than the
// target in both dimensions; 8 when the picture is no bigger than the target.
int dctScaleFor(int width, int height, int targetWidth, int targetHeight);

// The target is the size of the upright picture. A decode that stop asks to
// end fails within a row of blocks, with "decoding stopped" as its error.
std::optional<DecodedImage> decodeJpeg(std::span<const std::uint8_t> bytes, int targetWidth,
                                       int targetHeight, std::string& error,
                                       std::stop_token stop = {});

std::optional<DecodedImage> decodeJpegFile(const std::string& path, int targetWidth,
                                           int targetHeight, std::string& error,
                                           std::stop_token stop = {});

}  // namespace zorvik
