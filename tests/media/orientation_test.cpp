// Each EXIF orientation turns the stored pixels to the picture a person saw
// through the camera, pixel for pixel.

#include "media/orientation.h"

#include <gtest/gtest.h>

#include <string>

namespace zorvik {
namespace {

// A picture whose pixels are named by letters, row after row.
DecodedImage pictureOf(int width, int height, const std::string& letters) {
  DecodedImage image{width, height, {}, {}};
  for (char letter : letters) {
    const auto value = static_cast<std::uint8_t>(letter);
    image.pixels.insert(image.pixels.end(), {value, value, value, 255});
  }
  return image;
}

// The letters row by row, a blank between rows.
std::string rowsOf(const DecodedImage& image) {
  std::string rows;
  for (std::size_t i = 0; i < image.pixels.size(); i += DecodedBytesPerPixel) {
    const bool rowStart =
        i > 0 && i / DecodedBytesPerPixel % static_cast<std::size_t>(image.width) == 0;
    if (rowStart) rows += ' ';
    rows += static_cast<char>(image.pixels[i]);
  }
  return rows;
}

TEST(Orientation, TurnsTheStoredPixelsUpright) {
  const struct {
    int orientation;
    const char* upright;
  } cases[] = {
      {1, "abc def"},  // as stored
      {2, "cba fed"},
      {3, "fed cba"},
      {4, "def abc"},
      {5, "ad be cf"},
      {6, "da eb fc"},
      {7, "fc eb da"},
      {8, "cf be ad"},
      {0, "abc def"},  // no orientation the EXIF standard knows:
                       // as stored
      {9, "abc def"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("orientation " + std::to_string(c.orientation));
    DecodedImage stored = pictureOf(3, 2, "abcdef");
    stored.warning = "kept";
    const DecodedImage upright = turnUpright(stored, c.orientation);
    EXPECT_EQ(rowsOf(upright), c.upright);
    EXPECT_EQ(upright.width * upright.height, 6);
    EXPECT_EQ(upright.warning, "kept");
    EXPECT_EQ(turnsOnItsSide(c.orientation), upright.width == 2);
  }
}

}  // namespace
}  // namespace zorvik
