#include "media/orientation.h"

#include <cstddef>
#include <cstring>

namespace zorvik {
namespace {

// Where the pixels of the upright picture lie in the stored one, counted in
// pixels: its top left pixel, the step to the next pixel to its right and the
// step to the next pixel below it.
struct Walk {
  std::ptrdiff_t start;
  std::ptrdiff_t right;
  std::ptrdiff_t down;
};

Walk walkFor(int orientation, std::ptrdiff_t width, std::ptrdiff_t height) {
  const std::ptrdiff_t last = width * height - 1;
  switch (orientation) {
    case 2:
      return {width - 1, -1, width};
    case 3:
      return {last, -1, -width};
    case 4:
      return {last - (width - 1), 1, -width};
    case 5:
      return {0, width, 1};
    case 6:
      return {last - (width - 1), -width, 1};
    case 7:
      return {last, -width, -1};
    case 8:
      return {width - 1, width, -1};
    default:
      return {0, 1, width};
  }
}

}  // namespace

bool turnsOnItsSide(int orientation) { return orientation >= 5 && orientation <= 8; }

DecodedImage turnUpright(DecodedImage stored, int orientation) {
  if (orientation < 2 || orientation > 8) return stored;
  const Walk walk = walkFor(orientation, stored.width, stored.height);
  DecodedImage upright;
  upright.width = turnsOnItsSide(orientation) ? stored.height : stored.width;
  upright.height = turnsOnItsSide(orientation) ? stored.width : stored.height;
  upright.warning = std::move(stored.warning);
  upright.pixels.resize(stored.pixels.size());
  std::uint8_t* to = upright.pixels.data();
  for (int y = 0; y < upright.height; ++y) {
    std::ptrdiff_t from = walk.start + y * walk.down;
    for (int x = 0; x < upright.width; ++x, from += walk.right, to += DecodedBytesPerPixel) {
      std::memcpy(to, stored.pixels.data() + from * DecodedBytesPerPixel, DecodedBytesPerPixel);
    }
  }
  return upright;
}

}  // namespace zorvik
