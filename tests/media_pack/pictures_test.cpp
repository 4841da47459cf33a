// The pictures of the pack: 40 square JPEGs that our own libjpeg loader decodes,
// baseline so that every decoder reads them, and all different from each other.

#include <gtest/gtest.h>

#include <QDir>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "generated_pack.h"
#include "media/jpeg_decoder.h"

namespace zorvik {
namespace {

constexpr int PictureCount = 40;
constexpr int Side = 640;

std::string picturePath(int n) {
  return QDir(test::generatedPack().path())
      .filePath(QString("Bin/Image/%1.jpg").arg(n))
      .toStdString();
}

TEST(MediaPackPictures, FortySquareBaselineJpegsThatOurDecoderReads) {
  for (int n = 0; n < PictureCount; ++n) {
    SCOPED_TRACE("picture " + std::to_string(n));
    std::string error;
    const auto picture = decodeJpegFile(picturePath(n), Side, Side, error);
    ASSERT_TRUE(picture.has_value()) << error;
    EXPECT_EQ(picture->width, Side);
    EXPECT_EQ(picture->height, Side);
    const std::string bytes = test::readBytes(QString::fromStdString(picturePath(n)));
    EXPECT_NE(bytes.find("\xFF\xC0"), std::string::npos) << "no baseline frame header";
    EXPECT_EQ(bytes.find("\xFF\xC2"), std::string::npos) << "a progressive frame header";
  }
}

// A scene listed twice or a scene that paints nothing would show up here as
// two near-identical thumbnails.
TEST(MediaPackPictures, NoTwoPicturesLookAlike) {
  constexpr int Thumb = Side / 8;
  std::vector<std::vector<std::uint8_t>> thumbs;
  for (int n = 0; n < PictureCount; ++n) {
    std::string error;
    auto thumb = decodeJpegFile(picturePath(n), Thumb, Thumb, error);
    ASSERT_TRUE(thumb.has_value()) << error;
    ASSERT_EQ(thumb->width, Thumb);
    thumbs.push_back(std::move(thumb->pixels));
  }
  for (int a = 0; a < PictureCount; ++a) {
    for (int b = a + 1; b < PictureCount; ++b) {
      long difference = 0;
      for (std::size_t i = 0; i < thumbs[a].size(); ++i)
        difference += std::abs(thumbs[a][i] - thumbs[b][i]);
      const double perChannel =
          static_cast<double>(difference) / static_cast<double>(thumbs[a].size());
      EXPECT_GT(perChannel, 12.0) << "pictures " << a << " and " << b << " look alike";
    }
  }
}

}  // namespace
}  // namespace zorvik
