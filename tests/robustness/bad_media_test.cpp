// Whatever a parent drops into the media folder, the game goes on: broken or
// odd pictures, folders where files should be, unreadable files, sounds that
// are no sound, caption files of every shape. Each case plays a whole game on
// the real disk lookup, picture loader and sound player; no handler may throw
// (the window would show an error box) and the game must reach its banner.

#include <gtest/gtest.h>

#include <QString>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <ostream>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/robustness/file_read_override.h"
#include "tests/robustness/media_on_disk.h"
#include "tests/robustness/real_media_game.h"
#include "tests/support/jpeg_writer.h"

namespace zorvik::testing {
namespace {

namespace fs = std::filesystem;
using testing::JpegKind;

enum class Pictures { Shown, Refused, NotFound };

struct BadMediaCase {
  const char* name;
  std::function<void(MediaOnDisk&)> lay;
  Pictures pictures = Pictures::Shown;
  // The first captions of the slideshow, when the case is about them.
  std::vector<std::string> captions;
  bool unreadable = false;
  bool soundsUnplayable = false;
};

void PrintTo(const BadMediaCase& badCase, std::ostream* out) { *out << badCase.name; }

std::string jpegOf(JpegKind kind) {
  const std::vector<std::uint8_t> bytes = testing::encodeSampleJpeg({40, 30, kind, 80});
  return {bytes.begin(), bytes.end()};
}

// The frame header (baseline or progressive) claims width x height; the
// picture data stays what it was.
std::string withClaimedSize(std::string jpeg, int width, int height) {
  for (std::size_t i = 0; i + 9 < jpeg.size(); ++i) {
    const auto marker = static_cast<unsigned char>(jpeg[i + 1]);
    if (static_cast<unsigned char>(jpeg[i]) == 0xFF && (marker == 0xC0 || marker == 0xC2)) {
      jpeg[i + 5] = static_cast<char>(height >> 8);
      jpeg[i + 6] = static_cast<char>(height & 0xFF);
      jpeg[i + 7] = static_cast<char>(width >> 8);
      jpeg[i + 8] = static_cast<char>(width & 0xFF);
      return jpeg;
    }
  }
  throw std::logic_error("no frame header");
}

std::string asText(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

// As cameras and phones write them: stray bytes before the end marker and
// data after it, or the picture stored on its side with an EXIF orientation.
std::string cameraJpeg() {
  std::vector<std::uint8_t> jpeg =
      testing::withBytesBefore(testing::encodeSampleJpeg({40, 30, JpegKind::Progressive, 80}), 0xD9,
                               std::vector<std::uint8_t>(20, 0x55));
  jpeg.insert(jpeg.end(), 64, 0);
  return asText(jpeg);
}

std::string exifJpeg(std::vector<std::uint8_t> exifBlock) {
  return asText(testing::withSegment(testing::encodeSampleJpeg({40, 30, JpegKind::Baseline, 80}),
                                     0xE1, exifBlock));
}

std::vector<std::uint8_t> cutShort(std::vector<std::uint8_t> bytes, std::size_t size) {
  bytes.resize(size);
  return bytes;
}

std::string garbage(std::size_t size) {
  std::mt19937 bytes(99);
  std::string text(size, '\0');
  for (char& byte : text) byte = static_cast<char>(bytes() & 0xFF);
  return text;
}

std::function<void(MediaOnDisk&)> everyPicture(std::string bytes) {
  return [bytes](MediaOnDisk& folder) {
    for (const std::string& path : MediaOnDisk::picturePaths()) folder.write(path, bytes);
  };
}

std::function<void(MediaOnDisk&)> everySound(std::string bytes) {
  return [bytes](MediaOnDisk& folder) {
    for (const std::string& path : MediaOnDisk::soundPaths()) folder.write(path, bytes);
  };
}

std::function<void(MediaOnDisk&)> everyCaptionFile(std::string bytes) {
  return [bytes](MediaOnDisk& folder) {
    for (const std::string& path : MediaOnDisk::captionPaths()) folder.write(path, bytes);
  };
}

// Sparse files: they take no room on the disk.
void makeEveryPictureTwoGigabytes(MediaOnDisk& folder) {
  for (const std::string& path : MediaOnDisk::picturePaths()) {
    fs::resize_file(folder.root() / path, 2ull << 30);
  }
}

void makeUnreadable(MediaOnDisk& folder) {
  for (const std::string& path : MediaOnDisk::picturePaths()) {
    fs::permissions(folder.root() / path, fs::perms::none);
  }
  for (const std::string& path : MediaOnDisk::captionPaths()) {
    fs::permissions(folder.root() / path, fs::perms::none);
  }
}

// Written out byte by byte in windows-1251, not through our own converter.
const std::string One = "\xCE\xE4\xE8\xED";  // Один
const std::string Two = "\xC4\xE2\xE0";      // Два
const std::string Alphabet = "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмнопрстуфхцчшщъыьэюя";

std::string highBytes() {
  std::string bytes;
  for (int byte = 0x80; byte <= 0xFF; ++byte) bytes += static_cast<char>(byte);
  return bytes;
}

constexpr std::size_t Megabyte = 1 << 20;
const std::string MegabyteLine(Megabyte, '\xC6');  // Ж

std::string repeated(const std::string& text, std::size_t times) {
  std::string out;
  out.reserve(text.size() * times);
  for (std::size_t i = 0; i < times; ++i) out += text;
  return out;
}

class BadMedia : public ::testing::TestWithParam<BadMediaCase> {};

TEST_P(BadMedia, TheGameGoesOnToItsBanner) {
  const BadMediaCase& badCase = GetParam();
  MediaOnDisk folder;
  badCase.lay(folder);
  std::optional<WithoutFileReadOverride> withoutOverride;
  if (badCase.unreadable) {
    makeUnreadable(folder);
    withoutOverride.emplace();
    if (std::ifstream(folder.root() / MediaOnDisk::picturePaths().front()).is_open()) {
      GTEST_SKIP() << "this process reads files with mode 000 and cannot set that aside";
    }
  }

  RealMediaGame game(folder.root());
  EXPECT_NO_THROW(game.playWholeGame());
  if (badCase.soundsUnplayable) {
    // The player reads sound files on a thread of its own and reports back
    // through the event loop, as it does under the window.
    EXPECT_TRUE(QTest::qWaitFor([&] { return game.everySoundReportedUnplayable(); }, 5000))
        << "a sound file was neither played nor refused: " << game.soundErrors.str();
    EXPECT_TRUE(game.oneLineForEachSound()) << game.soundErrors.str();
  }

  EXPECT_TRUE(game.form.Label[8].visible) << "no victory banner";
  EXPECT_FALSE(game.clock.anyTimerRunning());
  switch (badCase.pictures) {
    case Pictures::Shown:
      EXPECT_EQ(game.pictures.refused, 0);
      EXPECT_GT(game.pictures.decoded, PictureFileCount);
      EXPECT_EQ(game.pictures.onShow.size(), QSize(320, 320));
      EXPECT_EQ(game.slideCaptions.size(), static_cast<std::size_t>(PictureFileCount));
      break;
    case Pictures::Refused:
      EXPECT_EQ(game.pictures.decoded, 0);
      EXPECT_GT(game.pictures.refused, PictureFileCount);
      EXPECT_EQ(game.slideCaptions.size(), static_cast<std::size_t>(PictureFileCount));
      break;
    case Pictures::NotFound:
      EXPECT_EQ(game.pictures.decoded + game.pictures.refused, 0);
      EXPECT_TRUE(game.slideCaptions.empty());
      break;
  }
  for (std::size_t i = 0; i < badCase.captions.size() && i < game.slideCaptions.size(); ++i) {
    EXPECT_EQ(game.slideCaptions[i], badCase.captions[i]) << "caption " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, BadMedia,
    ::testing::Values(
        BadMediaCase{"Empty", everyPicture(""), Pictures::Refused},
        BadMediaCase{"Truncated", everyPicture(jpegOf(JpegKind::Baseline).substr(0, 400)),
                     Pictures::Refused},
        BadMediaCase{"NotAJpeg", everyPicture("GIF89a this is no picture at all"),
                     Pictures::Refused},
        BadMediaCase{"RandomBytes", everyPicture(garbage(5000)), Pictures::Refused},
        BadMediaCase{"HeaderClaims65000Square",
                     everyPicture(withClaimedSize(jpegOf(JpegKind::Baseline), 65000, 65000)),
                     Pictures::Refused},
        // Small enough to pass the size check; what its progressive scans would
        // take in memory is refused before the decoder starts.
        BadMediaCase{"HeaderClaims7000Square",
                     everyPicture(withClaimedSize(jpegOf(JpegKind::Progressive), 7000, 7000)),
                     Pictures::Refused},
        BadMediaCase{"Cmyk", everyPicture(jpegOf(JpegKind::Cmyk)), Pictures::Shown},
        BadMediaCase{"Grayscale", everyPicture(jpegOf(JpegKind::Grayscale)), Pictures::Shown},
        BadMediaCase{"Progressive", everyPicture(jpegOf(JpegKind::Progressive)), Pictures::Shown},
        BadMediaCase{"CameraWarnings", everyPicture(cameraJpeg()), Pictures::Shown},
        BadMediaCase{"ExifOrientation", everyPicture(exifJpeg(testing::exifBlock(6))),
                     Pictures::Shown},
        BadMediaCase{"MalformedExif", everyPicture(exifJpeg(cutShort(testing::exifBlock(6), 20))),
                     Pictures::Shown},
        BadMediaCase{"TwoGigabyteFiles", makeEveryPictureTwoGigabytes, Pictures::Refused},
        BadMediaCase{"FolderInPlace",
                     [](MediaOnDisk& folder) {
                       for (const std::string& path : MediaOnDisk::picturePaths())
                         folder.replaceWithFolder(path);
                     },
                     Pictures::NotFound},
        BadMediaCase{"UnreadableWithCaptions", [](MediaOnDisk&) {}, Pictures::Refused,
                     std::vector<std::string>(PictureFileCount, ""), true}),
    [](const ::testing::TestParamInfo<BadMediaCase>& info) {
      return std::string(info.param.name);
    });

INSTANTIATE_TEST_SUITE_P(
    Sounds, BadMedia,
    ::testing::Values(
        BadMediaCase{"Garbage", everySound(garbage(3000)), Pictures::Shown, {}, false, true},
        // A file cut short: the header promises far more sound than follows.
        BadMediaCase{"HeaderClaimsTwoGigabytes",
                     everySound(silentWav().substr(0, 40) + "\xF0\xFF\xFF\x7F" + garbage(100)),
                     Pictures::Shown,
                     {},
                     false,
                     true},
        BadMediaCase{"FolderInPlace",
                     [](MediaOnDisk& folder) {
                       for (const std::string& path : MediaOnDisk::soundPaths()) {
                         folder.replaceWithFolder(path);
                       }
                     }}),
    [](const ::testing::TestParamInfo<BadMediaCase>& info) {
      return std::string(info.param.name);
    });

INSTANTIATE_TEST_SUITE_P(
    Captions, BadMedia,
    ::testing::Values(BadMediaCase{"CrLf",
                                   everyCaptionFile(One + "\r\n" + Two + "\r\n"),
                                   Pictures::Shown,
                                   {"Один", "Два", ""}},
                      BadMediaCase{"Lf",
                                   everyCaptionFile(One + "\n" + Two + "\n"),
                                   Pictures::Shown,
                                   {"Один", "Два", ""}},
                      BadMediaCase{"NoFinalLineEnd",
                                   everyCaptionFile(One + "\r\n" + Two),
                                   Pictures::Shown,
                                   {"Один", "Два", ""}},
                      BadMediaCase{"MegabyteLine",
                                   everyCaptionFile(MegabyteLine + "\r\n" + Two + "\r\n"),
                                   Pictures::Shown,
                                   {repeated("Ж", Megabyte), "Два", ""}}),
    [](const ::testing::TestParamInfo<BadMediaCase>& info) {
      return std::string(info.param.name);
    });

// Every byte of the upper half of the code page in one line: each one is one
// character, and 0xC0..0xFF are the Cyrillic alphabet in order.
TEST(BadMediaCaptions, Bytes80ToFFReadAsTheCodePageSays) {
  MediaOnDisk folder;
  everyCaptionFile(highBytes() + "\r\n" + Two)(folder);
  RealMediaGame game(folder.root());
  EXPECT_NO_THROW(game.playWholeGame());

  EXPECT_TRUE(game.form.Label[8].visible) << "no victory banner";
  ASSERT_GE(game.slideCaptions.size(), 2u);
  const QString first = QString::fromUtf8(game.slideCaptions[0]);
  EXPECT_EQ(first.size(), 128);
  EXPECT_TRUE(first.endsWith(QString::fromUtf8(Alphabet)));
  EXPECT_EQ(game.slideCaptions[1], "Два");
}

}  // namespace
}  // namespace zorvik::testing
