#include "media/jpeg_decoder.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "tests/support/jpeg_writer.h"
#include "tests/support/temp_folder.h"

namespace zorvik {
namespace {

using testing::encodeJpeg;
using testing::JpegFixture;
using testing::JpegKind;

struct Rgb {
  int r, g, b;
};

// The pixel at the middle of the top or the bottom half.
Rgb middleOfHalf(const DecodedImage& image, bool top) {
  const int y = top ? image.height / 4 : image.height * 3 / 4;
  const std::size_t at = (static_cast<std::size_t>(y) * image.width + image.width / 2) * 4;
  EXPECT_EQ(image.pixels[at + 3], 255) << "the X byte of RGBX";
  return {image.pixels[at], image.pixels[at + 1], image.pixels[at + 2]};
}

void expectColour(Rgb actual, Rgb expected) {
  constexpr int tolerance = 8;  // JPEG is lossy
  EXPECT_NEAR(actual.r, expected.r, tolerance);
  EXPECT_NEAR(actual.g, expected.g, tolerance);
  EXPECT_NEAR(actual.b, expected.b, tolerance);
}

struct KindCase {
  const char* name;
  JpegFixture fixture;
  Rgb top;
  Rgb bottom;
};

TEST(JpegDecoder, DecodesEveryKindOfPictureToRgbx) {
  const KindCase cases[] = {
      {"baseline", {64, 64, JpegKind::Baseline, {200, 40, 30}, {20, 90, 220}}, {200, 40, 30},
       {20, 90, 220}},
      {"progressive", {64, 64, JpegKind::Progressive, {200, 40, 30}, {20, 90, 220}},
       {200, 40, 30}, {20, 90, 220}},
      {"grayscale", {64, 64, JpegKind::Grayscale, {60}, {210}}, {60, 60, 60}, {210, 210, 210}},
      // Inverted ink, 255 is none: half black with much magenta, then pure cyan.
      {"cmyk", {64, 64, JpegKind::Cmyk, {255, 100, 255, 128}, {0, 255, 255, 255}},
       {128, 50, 128}, {0, 255, 255}},
      {"ycck", {64, 64, JpegKind::Ycck, {255, 100, 255, 128}, {0, 255, 255, 255}},
       {128, 50, 128}, {0, 255, 255}},
  };
  for (const KindCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    const auto image = decodeJpeg(encodeJpeg(c.fixture), 64, 64, error);
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(image->width, 64);
    EXPECT_EQ(image->height, 64);
    ASSERT_EQ(image->pixels.size(), 64u * 64u * 4u);
    expectColour(middleOfHalf(*image, true), c.top);
    expectColour(middleOfHalf(*image, false), c.bottom);
  }
}

struct ScaleCase {
  int width, height, targetWidth, targetHeight;
  int scale;
  int decodedWidth, decodedHeight;
};

TEST(JpegDecoder, DecodesAtTheSmallestDctScaleThatCoversTheTarget) {
  const ScaleCase cases[] = {
      {2000, 2000, 320, 320, 2, 500, 500},  // 2/8 is already 500, not smaller than 320
      {2000, 2000, 640, 640, 3, 750, 750},  // a square of 320 on a screen of scale 2
      {640, 640, 320, 320, 4, 320, 320},
      {640, 480, 320, 320, 6, 480, 360},  // the shorter side decides
      {999, 999, 125, 125, 1, 125, 125},  // 999/8 rounds up to 125
      {992, 992, 125, 125, 2, 248, 248},  // 992/8 is 124, one short
      {300, 300, 320, 320, 8, 300, 300},  // never scaled up
      {300, 1000, 320, 320, 8, 300, 1000},
      {320, 320, 320, 320, 8, 320, 320},
  };
  for (const ScaleCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " to " +
                 std::to_string(c.targetWidth) + "x" + std::to_string(c.targetHeight));
    EXPECT_EQ(dctScaleFor(c.width, c.height, c.targetWidth, c.targetHeight), c.scale);
    std::string error;
    const auto image = decodeJpeg(encodeJpeg({c.width, c.height, JpegKind::Baseline, {}, {}}),
                                  c.targetWidth, c.targetHeight, error);
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(image->width, c.decodedWidth);
    EXPECT_EQ(image->height, c.decodedHeight);
  }
}

std::vector<std::uint8_t> randomBytes(std::size_t count, std::vector<std::uint8_t> start = {}) {
  std::mt19937 generator(7);
  while (start.size() < count) start.push_back(static_cast<std::uint8_t>(generator()));
  return start;
}

std::vector<std::uint8_t> firstHalf(std::vector<std::uint8_t> bytes) {
  bytes.resize(bytes.size() / 2);
  return bytes;
}

TEST(JpegDecoder, RefusesBrokenInputQuietly) {
  const std::vector<std::uint8_t> picture = encodeJpeg({});
  const std::vector<std::uint8_t> progressive = encodeJpeg({64, 64, JpegKind::Progressive, {}, {}});
  const struct {
    const char* name;
    std::vector<std::uint8_t> bytes;
  } cases[] = {
      {"empty", {}},
      {"png signature", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13}},
      {"garbage", randomBytes(4096)},
      {"garbage after a start marker", randomBytes(4096, {0xFF, 0xD8})},
      {"only the start marker", {0xFF, 0xD8}},
      {"truncated baseline", firstHalf(picture)},
      {"truncated progressive", firstHalf(progressive)},
      {"header only", std::vector<std::uint8_t>(picture.begin(), picture.begin() + 200)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    ::testing::internal::CaptureStderr();
    const auto image = decodeJpeg(c.bytes, 64, 64, error);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "libjpeg must not print";
    EXPECT_FALSE(image);
    EXPECT_NE(error, "");
  }
}

TEST(JpegDecoder, RefusesHugeHeadersBeforeAllocating) {
  const struct {
    int width, height;
    bool tooLarge;
  } cases[] = {
      {60000, 60000, true},
      {16385, 16, true},
      {16, 16385, true},
      {10000, 6000, true},   // 60 million pixels
      {16384, 3000, false},  // within the limits; fails later for want of data
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    std::vector<std::uint8_t> jpeg = encodeJpeg({16, 16, JpegKind::Baseline, {}, {}});
    testing::patchFrameSize(jpeg, c.width, c.height);
    std::string error;
    EXPECT_FALSE(decodeJpeg(jpeg, 64, 64, error));
    EXPECT_EQ(error.find("too large") != std::string::npos, c.tooLarge) << error;
  }
}

TEST(JpegDecoder, DecodesAFileAndRefusesWhatIsNotOne) {
  const testing::TempFolder folder;
  const auto file = folder.write("5.jpg", encodeJpeg({}));
  std::filesystem::create_directory(folder.path() / "folder.jpg");

  std::string error;
  const auto image = decodeJpegFile(file.string(), 64, 64, error);
  ASSERT_TRUE(image) << error;
  EXPECT_EQ(image->width, 64);

  for (const char* name : {"missing.jpg", "folder.jpg"}) {
    SCOPED_TRACE(name);
    error.clear();
    EXPECT_FALSE(decodeJpegFile((folder.path() / name).string(), 64, 64, error));
    EXPECT_NE(error, "");
  }
}

}  // namespace
}  // namespace zorvik
