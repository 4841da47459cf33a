#pragma once

// Our JPEG decoder on top of libjpeg-turbo. It decodes straight to the smallest
// DCT scale that still covers the size the picture will be shown at, so a big
// photo costs a fraction of a full decode, and it turns every libjpeg failure
// (including corrupt-data warnings) into an error text instead of ending the game.

#include <cstdint>
#include <optional>
#include <span>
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
};

// Headers claiming more than this are refused before anything is allocated.
inline constexpr int MaxJpegSide = 16384;
inline constexpr std::int64_t MaxJpegPixels = 50'000'000;

// The M of the DCT scale M/8 that gives the smallest image not smaller than the
// target in both dimensions; 8 when the picture is no bigger than the target.
int dctScaleFor(int width, int height, int targetWidth, int targetHeight);

std::optional<DecodedImage> decodeJpeg(std::span<const std::uint8_t> bytes, int targetWidth,
                                       int targetHeight, std::string& error);

std::optional<DecodedImage> decodeJpegFile(const std::string& path, int targetWidth,
                                           int targetHeight, std::string& error);

}  // namespace zorvik
