#include "media/jpeg_decoder.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "tests/support/jpeg_writer.h"
#include "tests/support/temp_folder.h"

namespace zorvik {
namespace {

using testing::encodeJpeg;
using testing::encodeQuartersJpeg;
using testing::exifBlock;
using testing::JpegFixture;
using testing::JpegKind;
using testing::QuartersJpeg;
using testing::withBytesBefore;
using testing::withSegment;

constexpr std::uint8_t App1 = 0xE1;
constexpr std::uint8_t StartOfScan = 0xDA;
constexpr std::uint8_t EndOfImage = 0xD9;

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
      {"baseline",
       {64, 64, JpegKind::Baseline, {200, 40, 30}, {20, 90, 220}},
       {200, 40, 30},
       {20, 90, 220}},
      {"progressive",
       {64, 64, JpegKind::Progressive, {200, 40, 30}, {20, 90, 220}},
       {200, 40, 30},
       {20, 90, 220}},
      {"grayscale", {64, 64, JpegKind::Grayscale, {60}, {210}}, {60, 60, 60}, {210, 210, 210}},
      // Inverted ink, 255 is none: half black with much magenta, then pure cyan.
      {"cmyk",
       {64, 64, JpegKind::Cmyk, {255, 100, 255, 128}, {0, 255, 255, 255}},
       {128, 50, 128},
       {0, 255, 255}},
      {"ycck",
       {64, 64, JpegKind::Ycck, {255, 100, 255, 128}, {0, 255, 255, 255}},
       {128, 50, 128},
       {0, 255, 255}},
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
      // A file that ends before its picture does is refused, not shown with
      // its missing part grey: the picture on show stays.
      {"truncated baseline", firstHalf(picture)},
      {"truncated progressive", firstHalf(progressive)},
      {"the end marker missing", std::vector<std::uint8_t>(picture.begin(), picture.end() - 2)},
      // Reserved for extensions that would decode to garbage here.
      {"a reserved marker", withSegment(picture, 0xF0, {0, 0})},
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

std::vector<std::uint8_t> withJfifRevision(std::vector<std::uint8_t> jpeg, std::uint8_t major) {
  // SOI, then APP0: marker, length, "JFIF\0", major and minor revision.
  EXPECT_EQ(jpeg[3], 0xE0);
  jpeg[2 + 4 + 5] = major;
  return jpeg;
}

std::vector<std::uint8_t> withJunkAfterTheEnd(std::vector<std::uint8_t> jpeg, std::size_t count) {
  jpeg.insert(jpeg.end(), count, 0x5A);
  return jpeg;
}

TEST(JpegDecoder, ShowsAPictureWithExtraOrOddDataAndKeepsOneWarning) {
  const JpegFixture halves{64, 64, JpegKind::Baseline, {200, 40, 30}, {20, 90, 220}};
  const std::vector<std::uint8_t> picture = encodeJpeg(halves);
  JpegFixture progressiveHalves = halves;
  progressiveHalves.kind = JpegKind::Progressive;
  const std::vector<std::uint8_t> progressive = encodeJpeg(progressiveHalves);
  const struct {
    const char* name;
    std::vector<std::uint8_t> bytes;
    std::string warning;  // the whole warning, or a part of it where libjpeg counts bytes
  } cases[] = {
      {"stray bytes before the scan", withBytesBefore(picture, StartOfScan, {1, 2, 3}),
       "Corrupt JPEG data: 3 extraneous bytes before marker 0xda"},
      // What many cameras write. libjpeg has already taken the first few
      // bytes in with the picture data, and counts only the rest.
      {"stray bytes before the end",
       withBytesBefore(progressive, EndOfImage, std::vector<std::uint8_t>(20, 0x55)),
       "extraneous bytes before marker 0xd9"},
      {"junk after the end", withJunkAfterTheEnd(picture, 100),
       "100 bytes of extra data after the end of the picture"},
      {"a JFIF header of an unknown revision", withJfifRevision(picture, 3),
       "Warning: unknown JFIF revision number 3.01"},
      {"the first of several warnings",
       withJunkAfterTheEnd(withBytesBefore(picture, StartOfScan, {1}), 5),
       "Corrupt JPEG data: 1 extraneous bytes before marker 0xda"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    ::testing::internal::CaptureStderr();
    const auto image = decodeJpeg(c.bytes, 64, 64, error);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "the warning is for the caller";
    ASSERT_TRUE(image) << error;
    expectColour(middleOfHalf(*image, true), {200, 40, 30});
    expectColour(middleOfHalf(*image, false), {20, 90, 220});
    EXPECT_NE(image->warning.find(c.warning), std::string::npos) << image->warning;
    EXPECT_EQ(image->warning.find('\n'), std::string::npos);
  }

  // Application segments of every kind are passed over: nothing to warn about.
  std::string error;
  const auto image = decodeJpeg(withSegment(picture, 0xE9, {'?', 0, 1}), 64, 64, error);
  ASSERT_TRUE(image) << error;
  EXPECT_EQ(image->warning, "");
}

TEST(JpegDecoder, RefusesHugeHeadersBeforeAllocating) {
  const struct {
    int width, height;
    bool tooLarge;
  } cases[] = {
      {60000, 60000, true}, {16385, 16, true},
      {16, 16385, true},    {10000, 6000, true},  // 60 million pixels
      {16384, 3000, false},                       // within the limits; fails later for want of data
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

// A tiny progressive file whose header claims 7000 x 7000 would make libjpeg
// set aside about 150 MB for its coefficients before finding out that the
// data is missing; a phone photo of 24 Mpixel needs half of that.
TEST(JpegDecoder, RefusesAHeaderThatWouldTakeTooMuchMemoryButNotAPhonePhoto) {
  std::vector<std::uint8_t> lying = encodeJpeg({64, 64, JpegKind::Progressive, {}, {}});
  testing::patchFrameSize(lying, 7000, 7000);
  std::string error;
  EXPECT_FALSE(decodeJpeg(lying, 320, 320, error));
  EXPECT_NE(error.find("more than the 128 MB allowed"), std::string::npos) << error;

  for (const JpegKind kind : {JpegKind::Baseline, JpegKind::Progressive}) {
    SCOPED_TRACE(kind == JpegKind::Baseline ? "baseline" : "progressive");
    const std::vector<std::uint8_t> photo =
        encodeJpeg({6000, 4000, kind, {200, 40, 30}, {20, 90, 220}});
    const auto image = decodeJpeg(photo, 320, 320, error);
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(image->width, 750);
    EXPECT_EQ(image->height, 500);
    expectColour(middleOfHalf(*image, false), {20, 90, 220});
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

// A file of 2 GB named 5.jpg is refused from its size alone: it is neither
// read nor given memory. A file of exactly the limit is read.
TEST(JpegDecoder, RefusesAFileOverTheSizeLimitBeforeReadingIt) {
  namespace fs = std::filesystem;
  const testing::TempFolder folder;
  const fs::path huge = folder.write("5.jpg", encodeJpeg({}));
  fs::resize_file(huge, std::uintmax_t{2} << 30);  // sparse: takes no disk
  const fs::path atTheLimit = folder.write("6.jpg", encodeJpeg({}));
  fs::resize_file(atTheLimit, static_cast<std::uintmax_t>(MaxJpegFileBytes));
  const fs::path overTheLimit = folder.write("7.jpg", encodeJpeg({}));
  fs::resize_file(overTheLimit, static_cast<std::uintmax_t>(MaxJpegFileBytes) + 1);

  std::string error;
  EXPECT_FALSE(decodeJpegFile(huge.string(), 64, 64, error));
  EXPECT_EQ(error, "the file is 2048 MB, larger than the 64 MB a picture may have");
  EXPECT_FALSE(decodeJpegFile(overTheLimit.string(), 64, 64, error));
  EXPECT_EQ(error, "the file is 65 MB, larger than the 64 MB a picture may have");

  const auto image = decodeJpegFile(atTheLimit.string(), 64, 64, error);
  ASSERT_TRUE(image) << error;
  EXPECT_NE(image->warning.find("bytes of extra data after the end"), std::string::npos);
}

// Quarters that tell apart in every kind of picture: each is one level v
// stored as (v, 255 - v, v / 2) in colour, v in grey, and the same as
// inverted ink without black in CMYK.
QuartersJpeg quarters(JpegKind kind) {
  QuartersJpeg picture{64, 32, kind, {}};
  const std::uint8_t levels[] = {30, 100, 170, 240};
  for (int i = 0; i < 4; ++i) {
    const std::uint8_t v = levels[i];
    picture.quarters[i] = {v, static_cast<std::uint8_t>(255 - v), static_cast<std::uint8_t>(v / 2),
                           255};
  }
  return picture;
}

// Which stored quarter lies in each quarter of the image, by the colour
// nearest to that of its middle.
std::array<int, 4> quarterLayout(const DecodedImage& image, const std::array<Rgb, 4>& stored) {
  std::array<int, 4> layout{};
  for (int quarter = 0; quarter < 4; ++quarter) {
    const int x = image.width * (quarter % 2 == 0 ? 1 : 3) / 4;
    const int y = image.height * (quarter < 2 ? 1 : 3) / 4;
    const std::size_t at = (static_cast<std::size_t>(y) * image.width + x) * DecodedBytesPerPixel;
    int nearest = 0;
    int nearestDistance = 1 << 30;
    for (int i = 0; i < 4; ++i) {
      const int distance = std::abs(image.pixels[at] - stored[i].r) +
                           std::abs(image.pixels[at + 1] - stored[i].g) +
                           std::abs(image.pixels[at + 2] - stored[i].b);
      if (distance < nearestDistance) {
        nearest = i;
        nearestDistance = distance;
      }
    }
    layout[quarter] = nearest;
  }
  return layout;
}

std::array<Rgb, 4> storedQuarters(const DecodedImage& upright) {
  std::array<Rgb, 4> colours{};
  for (int quarter = 0; quarter < 4; ++quarter) {
    const int x = upright.width * (quarter % 2 == 0 ? 1 : 3) / 4;
    const int y = upright.height * (quarter < 2 ? 1 : 3) / 4;
    const std::size_t at = (static_cast<std::size_t>(y) * upright.width + x) * DecodedBytesPerPixel;
    colours[quarter] = {upright.pixels[at], upright.pixels[at + 1], upright.pixels[at + 2]};
  }
  return colours;
}

// Where the stored quarters (0 top left, 1 top right, 2 bottom left, 3 bottom
// right) show in the upright picture, for orientations 1 to 8.
const std::array<int, 4> UprightLayouts[] = {
    {0, 1, 2, 3},  // 1 as stored
    {1, 0, 3, 2},  // 2 mirrored left to right
    {3, 2, 1, 0},  // 3 upside down
    {2, 3, 0, 1},  // 4 mirrored top to bottom
    {0, 2, 1, 3},  // 5 rows become columns
    {2, 0, 3, 1},  // 6 a quarter turn clockwise: the bottom left comes to the top left
    {3, 1, 2, 0},  // 7 rows become columns the other way
    {1, 3, 0, 2},  // 8 a quarter turn anticlockwise: the top right comes to the top left
};

TEST(JpegDecoder, TurnsThePictureAsItsExifOrientationSays) {
  const std::vector<std::uint8_t> picture = encodeQuartersJpeg(quarters(JpegKind::Baseline));
  std::string error;
  const auto stored = decodeJpeg(picture, 64, 32, error);
  ASSERT_TRUE(stored) << error;
  const std::array<Rgb, 4> colours = storedQuarters(*stored);
  for (const auto order : {testing::ByteOrder::Intel, testing::ByteOrder::Motorola}) {
    for (int orientation = 1; orientation <= 8; ++orientation) {
      SCOPED_TRACE("orientation " + std::to_string(orientation) +
                   (order == testing::ByteOrder::Intel ? " II" : " MM"));
      const auto image =
          decodeJpeg(withSegment(picture, App1, exifBlock(orientation, order)), 32, 32, error);
      ASSERT_TRUE(image) << error;
      EXPECT_EQ(image->width, orientation >= 5 ? 32 : 64);
      EXPECT_EQ(image->height, orientation >= 5 ? 64 : 32);
      EXPECT_EQ(quarterLayout(*image, colours), UprightLayouts[orientation - 1]);
      EXPECT_EQ(image->warning, "");
    }
  }
}

TEST(JpegDecoder, TurnsEveryKindOfPicture) {
  for (const JpegKind kind :
       {JpegKind::Progressive, JpegKind::Grayscale, JpegKind::Cmyk, JpegKind::Ycck}) {
    SCOPED_TRACE(static_cast<int>(kind));
    const std::vector<std::uint8_t> picture = encodeQuartersJpeg(quarters(kind));
    std::string error;
    const auto stored = decodeJpeg(picture, 64, 32, error);
    ASSERT_TRUE(stored) << error;
    for (const int orientation : {3, 6, 8}) {
      SCOPED_TRACE("orientation " + std::to_string(orientation));
      const auto image =
          decodeJpeg(withSegment(picture, App1, exifBlock(orientation)), 32, 32, error);
      ASSERT_TRUE(image) << error;
      EXPECT_EQ(quarterLayout(*image, storedQuarters(*stored)), UprightLayouts[orientation - 1]);
    }
  }
}

// The DCT scale is chosen for the picture as it stands: stored 800 x 400 and
// turned a quarter, it stands 400 x 800, and covering a target of 400 x 100
// takes it at full scale.
TEST(JpegDecoder, ChoosesTheScaleForThePictureAsItStands) {
  const std::vector<std::uint8_t> picture = encodeJpeg({800, 400, JpegKind::Baseline, {}, {}});
  const struct {
    int orientation, targetWidth, targetHeight;
    int width, height;
  } cases[] = {
      {1, 400, 100, 400, 200},
      {6, 400, 100, 400, 800},
      {6, 100, 400, 200, 400},
      {8, 100, 100, 100, 200},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("orientation " + std::to_string(c.orientation) + " to " +
                 std::to_string(c.targetWidth) + "x" + std::to_string(c.targetHeight));
    std::string error;
    const auto image = decodeJpeg(withSegment(picture, App1, exifBlock(c.orientation)),
                                  c.targetWidth, c.targetHeight, error);
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(image->width, c.width);
    EXPECT_EQ(image->height, c.height);
  }
}

std::vector<std::uint8_t> patched(std::vector<std::uint8_t> block, std::size_t at,
                                  std::vector<std::uint8_t> bytes) {
  if (block.size() < at + bytes.size()) block.resize(at + bytes.size());
  std::copy(bytes.begin(), bytes.end(), block.begin() + static_cast<std::ptrdiff_t>(at));
  return block;
}

// A malformed EXIF block is passed over: the picture shows as stored,
// nothing is printed, nothing is read out of bounds. Damage that leaves the
// orientation itself whole does not lose it.
TEST(JpegDecoder, PassesOverAMalformedExifBlock) {
  const std::vector<std::uint8_t> picture = encodeQuartersJpeg(quarters(JpegKind::Baseline));
  const std::vector<std::uint8_t> good = exifBlock(6);
  // Offsets in the block: 6 the TIFF header, 10 the offset of the first IFD,
  // 14 its entry count, 16 the entry: tag, type, count, value.
  const struct {
    const char* name;
    std::vector<std::uint8_t> block;
    bool turned;
  } cases[] = {
      {"only the header", {'E', 'x', 'i', 'f', 0, 0}, false},
      {"cut in the entry", std::vector<std::uint8_t>(good.begin(), good.begin() + 22), false},
      {"no TIFF byte order", patched(good, 6, {'X', 'X'}), false},
      {"the IFD far past the end", patched(good, 10, {0xF0, 0xFF, 0xFF, 0x7F}), false},
      {"the IFD inside the header", patched(good, 10, {2, 0, 0, 0}), false},
      {"the orientation as text", patched(good, 18, {2, 0}), false},
      {"two orientations", patched(good, 20, {2, 0, 0, 0}), false},
      {"orientation 0", patched(good, 24, {0, 0}), false},
      {"orientation 9", patched(good, 24, {9, 0}), false},
      {"random bytes", patched(randomBytes(200), 0, {'E', 'x', 'i', 'f', 0, 0}), false},
      {"65535 entries where there is one", patched(good, 14, {0xFF, 0xFF}), true},
      {"the next IFD past the end", patched(good, 28, {0xFF, 0xFF, 0, 0}), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    ::testing::internal::CaptureStderr();
    const auto image = decodeJpeg(withSegment(picture, App1, c.block), 64, 32, error);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(image->width, c.turned ? 32 : 64);
    EXPECT_EQ(image->height, c.turned ? 64 : 32);
  }
}

}  // namespace
}  // namespace zorvik
