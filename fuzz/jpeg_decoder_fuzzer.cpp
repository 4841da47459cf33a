// Any bytes at all may sit in a picture file of the media folder, an EXIF
// block among them. The decoder must hand back a picture or an error text, a
// picture must be exactly as large as it says, and its warning, if any, must
// fit on the one line it is shown on.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "media/jpeg_decoder.h"

namespace {

// The targets the game decodes for: the square at scale factors 1 and 2, and
// one that is not square, so every DCT scale gets its turn.
constexpr int TargetSides[][2] = {{320, 320}, {640, 640}, {97, 31}};

void checkShape(const zorvik::DecodedImage& image) {
  const auto expected = static_cast<std::size_t>(image.width) *
                        static_cast<std::size_t>(image.height) * zorvik::DecodedBytesPerPixel;
  if (image.width <= 0 || image.height <= 0 || image.pixels.size() != expected) __builtin_trap();
  if (image.warning.find('\n') != std::string::npos) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The first byte picks the target, so one input reaches every scale.
  if (size == 0) return 0;
  const auto& target = TargetSides[data[0] % std::size(TargetSides)];
  std::string error;
  const auto image = zorvik::decodeJpeg(std::span(data + 1, size - 1), target[0], target[1], error);
  if (image) {
    checkShape(*image);
  } else if (error.empty()) {
    __builtin_trap();  // a refusal always says why
  }
  return 0;
}
