// A parent's own files, made as a parent makes them: a photo from a phone, a
// caption typed in, a tune in another format. Every test ends by checking that
// the pack kept every byte.

#include "own_media/own_media.h"

#include <gtest/gtest.h>
#include <sndfile.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "media/cp1251.h"
#include "media/jpeg_decoder.h"
#include "media/loudness.h"
#include "media/sound_file.h"
#include "media_folder/media_pack_format.h"
#include "media_folder/media_pack_layout.h"
#include "own_media/baseline_jpeg.h"
#include "tests/support/jpeg_writer.h"
#include "tests/support/temp_folder.h"
#include "tests/support/wave_writer.h"

namespace zorvik {
namespace {

namespace fs = std::filesystem;
using namespace testing;

// The fixture writes a small pack, and the tests change numbers through OwnMedia, then check the
// result twice: through its own lookups and by reading the files in the own folder. Helpers make
// the awkward inputs, a sideways JPEG and a quiet FLAC tone, and the results are decoded again to
// judge size, colour, length and loudness. A snapshot of the pack taken at the end of SetUp is
// compared in TearDown, so a stray write to the pack fails whichever test caused it.
std::string contentOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::uint8_t> bytesOf(const std::string& text) { return {text.begin(), text.end()}; }

// Maps full paths to contents, so a file added, removed, renamed or altered makes two snapshots
// differ. Empty folders leave no entry and go unnoticed.
std::map<std::string, std::string> everyFileBelow(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files[entry.path().string()] = contentOf(entry.path());
  }
  return files;
}

// A photo as a phone stores it when held upright: on its side, with EXIF
// orientation 6. Upright, its middle square is red above and blue below, and
// the rest is green.
std::vector<std::uint8_t> photoOnItsSide(int width, int height) {
  DecodedImage stored{width, height, {}, {}};
  // The width must not be less than the height. For 160 by 120 the strip is 20: columns 0 to 19
  // and 140 to 159 are green, 20 to 79 red and 80 to 139 blue.
  const int strip = (width - height) / 2;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const bool green = x < strip || x >= width - strip;
      const bool red = !green && x < width / 2;
      stored.pixels.insert(
          stored.pixels.end(),
          {static_cast<std::uint8_t>(red ? 255 : 0), static_cast<std::uint8_t>(green ? 255 : 0),
           static_cast<std::uint8_t>(!green && !red ? 255 : 0), 255});
    }
  }
  // Orientation 6 asks the viewer to turn the picture a quarter clockwise, which brings the stored
  // left edge to the top. So red lands above blue, and the green strips lie at the top and bottom.
  return withSegment(bytesOf(baselineJpeg(stored)), 0xE1, exifBlock(6));
}

// The photo as the game's decoder reads a parent's file: upright, no smaller
// than the pack's side.
DecodedImage uprightPhoto(const fs::path& file) {
  std::string error;
  std::optional<DecodedImage> picture =
      decodeJpegFile(file, PackPictureSide, PackPictureSide, error);
  EXPECT_TRUE(picture) << error;
  // A failed decode has already been reported; the empty image lets the caller go on without
  // reading a missing value.
  return picture.value_or(DecodedImage{});
}

// A second of a 440 Hz tone, quiet, in stereo at 48 kHz, as FLAC.
void writeFlacTone(const fs::path& file) {
  constexpr int Rate = 48000;
  SF_INFO info{};
  info.samplerate = Rate;
  info.channels = 2;
  info.format = SF_FORMAT_FLAC | SF_FORMAT_PCM_16;
  SNDFILE* out = sf_open(file.c_str(), SFM_WRITE, &info);
  // A fatal assertion in a helper leaves the helper and not the test, which then fails on the
  // missing file.
  ASSERT_NE(out, nullptr) << sf_strerror(nullptr);
  std::vector<float> frames;
  for (int i = 0; i < Rate; ++i) {
    // The peak of 0.05 is about 26 dB below full scale, so the melody test can reach its loudness
    // only if the tune is made louder.
    const auto value = static_cast<float>(0.05 * std::sin(2 * std::numbers::pi * 440.0 * i / Rate));
    frames.insert(frames.end(), {value, value});
  }
  // The count is in frames, not in floats: 48000 frames take 96000 values from the vector.
  sf_writef_float(out, frames.data(), Rate);
  sf_close(out);
}

// Every line carries its own number, "Picture 0" to "Picture 39", so a line that slipped to
// another place shows up in a comparison.
std::string packCaptions(const std::string& word) {
  std::string bytes;
  for (int n = 0; n < 40; ++n) bytes += cp1251FromUtf8(word + " " + std::to_string(n)) + "\r\n";
  return bytes;
}

class OwnMediaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder.write("pack/Bin/Image/12.jpg", encodeJpeg({}));
    folder.write("pack/Bin/Melody/12.wav", bytesOf(shortTone()));
    folder.write("pack/Bin/Image/umnen.tab", bytesOf(packCaptions("Picture")));
    folder.write("pack/Bin/Image/umnua.tab", bytesOf(packCaptions("Малюнок")));
    // Must come after the last write to the pack, or TearDown would report the setup itself as a
    // change.
    packBefore = everyFileBelow(pack());
  }
  // GoogleTest runs this even after a fatal assertion in the test body, so the pack is compared
  // then too.
  void TearDown() override { EXPECT_EQ(everyFileBelow(pack()), packBefore) << "the pack changed"; }

  fs::path pack() const { return folder.path() / "pack"; }
  fs::path own(const std::string& mediaPath) const { return folder.path() / "own" / mediaPath; }
  fs::path file(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
    return folder.write(name, bytes);
  }

  // Must stay declared before media, whose initializer uses this folder's path; members are
  // initialized in order of declaration. That also happens before SetUp, so media is constructed
  // while the pack's files do not exist yet.
  TempFolder folder;
  std::map<std::string, std::string> packBefore;
  OwnMedia media{MediaPlaces{pack(), folder.path() / "own", {}}};
};

TEST_F(OwnMediaTest, APhotoOnItsSideBecomesAnUprightSquareOfThePacksSide) {
  const OwnMediaOutcome outcome =
      media.setPicture(12, uprightPhoto(file("photo.jpg", photoOnItsSide(160, 120))));
  ASSERT_TRUE(outcome.done) << outcome.message;
  EXPECT_TRUE(media.hasOwnPicture(12));
  EXPECT_EQ(media.picture(12), own("Bin/Image/12.jpg").string());

  std::string error;
  const auto picture = decodeJpegFile(own("Bin/Image/12.jpg"), 640, 640, error);
  ASSERT_TRUE(picture) << error;
  ASSERT_EQ(picture->width, 640);
  ASSERT_EQ(picture->height, 640);
  // Looked at a few pixels in from the middle of each edge.
  const auto pixel = [&](int x, int y) {
    // Four bytes a pixel, row by row: pixel (320, 8) starts at (8 * 640 + 320) * 4 = 21760.
    // Comparing with 128 turns each colour into on or off, since JPEG does not keep exact values.
    const std::uint8_t* p = &picture->pixels[(static_cast<std::size_t>(y) * 640 + x) * 4];
    return std::vector<int>{p[0] > 128, p[1] > 128, p[2] > 128};
  };
  // This also proves the crop. Scaled whole, the 20 green rows out of 160 would fill the top 80 of
  // 640, and row 8 would be green.
  EXPECT_EQ(pixel(320, 8), (std::vector<int>{1, 0, 0})) << "red on top";
  EXPECT_EQ(pixel(8, 160), (std::vector<int>{1, 0, 0})) << "red at the top left";
  EXPECT_EQ(pixel(320, 631), (std::vector<int>{0, 0, 1})) << "blue below";
  EXPECT_EQ(pixel(631, 480), (std::vector<int>{0, 0, 1})) << "blue at the bottom right";
}

TEST_F(OwnMediaTest, ANewPictureReplacesTheEarlierOneWhateverItsCase) {
  folder.write("own/Bin/Image/12.JPG", encodeJpeg({}));
  ASSERT_TRUE(media.setPicture(12, uprightPhoto(file("photo.jpg", photoOnItsSide(160, 120)))).done);
  // Both names can be told apart only on a file system that minds case. Two files left for one
  // number would make it unclear which picture counts.
  EXPECT_FALSE(fs::exists(own("Bin/Image/12.JPG")));
  EXPECT_TRUE(fs::exists(own("Bin/Image/12.jpg")));
}

TEST_F(OwnMediaTest, AnEmptyPictureOrNotANumberChangesNothing) {
  ASSERT_TRUE(media.setPicture(12, uprightPhoto(file("photo.jpg", photoOnItsSide(160, 120)))).done);
  const std::string earlier = contentOf(own("Bin/Image/12.jpg"));
  // Decodes the photo the line above has just written, so the bad numbers are tried with a good
  // picture and the number alone can be the reason for refusal.
  const DecodedImage photo = uprightPhoto(folder.path() / "photo.jpg");
  struct Case {
    int number;
    DecodedImage picture;
  };
  // Numbers run from 0 to 39, so 40 and -1 lie just outside at either end.
  for (const Case& refused : {Case{12, DecodedImage{}}, Case{40, photo}, Case{-1, photo}}) {
    const OwnMediaOutcome outcome = media.setPicture(refused.number, refused.picture);
    EXPECT_FALSE(outcome.done) << refused.number << " " << refused.picture.width;
    EXPECT_FALSE(outcome.message.empty());
  }
  EXPECT_EQ(contentOf(own("Bin/Image/12.jpg")), earlier);
  EXPECT_EQ(std::distance(fs::directory_iterator(own("Bin/Image")), fs::directory_iterator()), 1)
      << "only 12.jpg, no temporary file, is left";
}

TEST_F(OwnMediaTest, ACaptionIsLineOfAFileWithThePacksOtherLines) {
  ASSERT_TRUE(media.setCaption(12, Language::English, "My dog Rex").done);
  ASSERT_TRUE(media.setCaption(12, Language::Ukrainian, "Мій пес Рекс").done);
  ASSERT_TRUE(media.setCaption(5, Language::Ukrainian, "Наш кіт").done);

  struct Case {
    std::string file;
    std::string word;
    std::map<int, std::string> own;
  };
  for (const Case& expected :
       {Case{"umnen.tab", "Picture", {{12, "My dog Rex"}}},
        Case{"umnua.tab", "Малюнок", {{5, "Наш кіт"}, {12, "Мій пес Рекс"}}}}) {
    std::string lines;
    for (int n = 0; n < 40; ++n) {
      const auto line = expected.own.find(n);
      lines +=
          cp1251FromUtf8(line != expected.own.end() ? line->second
                                                    : expected.word + " " + std::to_string(n)) +
          "\r\n";
    }
    EXPECT_EQ(contentOf(own("Bin/Image/" + expected.file)), lines) << expected.file;
  }
  EXPECT_EQ(media.caption(12, Language::Ukrainian), "Мій пес Рекс");
  EXPECT_TRUE(media.hasOwnCaption(12, Language::English));
  EXPECT_FALSE(media.hasOwnCaption(11, Language::English));
  EXPECT_EQ(media.caption(11, Language::English), "Picture 11");
}

TEST_F(OwnMediaTest, ACaptionTheCodePageCannotHoldIsRefusedAndTheFileKeepsItsBytes) {
  // The pack made in SetUp has no Russian captions, so this own file is started without lines to
  // copy. The letter ё does exist in the code page.
  ASSERT_TRUE(media.setCaption(12, Language::Russian, "Мой пёс").done);
  const std::string earlier = contentOf(own("Bin/Image/umnru.tab"));
  // The emoji and the Japanese have no code in the code page. A line break has one, but it would
  // split the caption and move every later caption to the wrong number.
  for (const std::string text : {"Пёс 🐶", "two\nlines", "日本"}) {
    const OwnMediaOutcome outcome = media.setCaption(12, Language::Russian, text);
    EXPECT_FALSE(outcome.done) << text;
  }
  // The message must single out the character that cannot be stored, with its code point, and not
  // just turn the text down.
  EXPECT_NE(media.setCaption(12, Language::Russian, "Пёс 🐶").message.find("🐶 (U+1F436)"),
            std::string::npos);
  EXPECT_EQ(contentOf(own("Bin/Image/umnru.tab")), earlier);
}

TEST_F(OwnMediaTest, AFlacTuneBecomesAMelodyInThePacksFormAndLoudness) {
  const fs::path tune = folder.path() / "tune.flac";
  writeFlacTone(tune);
  const OwnMediaOutcome outcome = media.setMelody(12, tune);
  ASSERT_TRUE(outcome.done) << outcome.message;
  EXPECT_TRUE(media.hasOwnMelody(12));

  const std::string wav = contentOf(own("Bin/Melody/12.wav"));
  // Guards the substr below, which throws when its start lies past the end. A plain PCM header
  // takes 44 bytes, with the bits per sample at offset 34.
  ASSERT_GT(wav.size(), 44u);
  EXPECT_EQ(wav.substr(34, 2), littleEndian(16, 2)) << "16 bits a sample";
  std::string error;
  const auto sound = decodeSoundFile(own("Bin/Melody/12.wav"), error);
  ASSERT_TRUE(sound) << error;
  EXPECT_EQ(sound->sampleRate, 44100);
  EXPECT_EQ(sound->channels, 1);
  const auto tail = static_cast<std::ptrdiff_t>(PackTrailingSilenceSeconds * 44100);
  // One second is 48000 frames in the source and 44100 after resampling, followed by the silent
  // tail; two frames are allowed for rounding.
  EXPECT_NEAR(static_cast<double>(sound->frames()), static_cast<double>(44100 + tail), 2);
  std::vector<float> samples;
  for (std::int16_t s : sound->samples) samples.push_back(static_cast<float>(s) / 32768.0f);
  EXPECT_NEAR(integratedLoudness(samples, 44100), -16.0, 0.3);
  EXPECT_LE(decibels(truePeak(samples)), -0.9);

  // The pack's tail of silence, for the sound backend that cuts a file's end.
  ASSERT_GT(std::ssize(samples), tail + 4410);
  const auto tailStart = samples.end() - tail;
  EXPECT_TRUE(std::all_of(tailStart, samples.end(), [](float s) { return s == 0.0f; }));
  // Without this check a tune cut short, or a tail longer than asked for, would still pass the
  // test for silence.
  EXPECT_GT(*std::max_element(tailStart - 4410, tailStart), 0.1f) << "the tune plays up to it";
}

TEST_F(OwnMediaTest, AParentsFileIsAsPrivateAsTheUmaskAsks) {
  struct Case {
    mode_t umask;
    fs::perms perms;
  };
  using enum fs::perms;
  // The masks are octal: 022 leaves 0644 and 077 leaves 0600. The second round rewrites the file
  // of the first, so the new file must not inherit the wider permissions of the old one.
  for (const Case& expected : {Case{022, owner_read | owner_write | group_read | others_read},
                               Case{077, owner_read | owner_write}}) {
    // The umask belongs to the whole process, so it is put back before the assertion, which could
    // otherwise leave the test with it still changed.
    const mode_t before = ::umask(expected.umask);
    const OwnMediaOutcome outcome = media.setCaption(12, Language::English, "My dog Rex");
    ::umask(before);
    ASSERT_TRUE(outcome.done) << outcome.message;
    EXPECT_EQ(fs::status(own("Bin/Image/umnen.tab")).permissions(), expected.perms)
        << "umask " << std::oct << expected.umask;
  }
}

TEST_F(OwnMediaTest, WhatIsNotASoundOrHasNoMelodyChangesNothing) {
  const fs::path notes = file("notes.txt", bytesOf("milk, bread\n"));
  const fs::path tone = file("tone.wav", bytesOf(shortTone()));
  EXPECT_FALSE(media.setMelody(12, notes).done);
  // 38 is never under the board, and 39.wav is the won final's fanfare.
  EXPECT_FALSE(media.setMelody(38, tone).done);
  EXPECT_FALSE(media.setMelody(39, tone).done);
  // Not even an empty folder may be left behind by the refusals.
  EXPECT_FALSE(fs::exists(own("Bin/Melody")));
}

TEST_F(OwnMediaTest, AResetRemovesThePictureTheMelodyAndTheCaptionsOfItsNumberOnly) {
  ASSERT_TRUE(media.setPicture(12, uprightPhoto(file("photo.jpg", photoOnItsSide(160, 120)))).done);
  ASSERT_TRUE(media.setMelody(12, file("tone.wav", bytesOf(shortTone()))).done);
  ASSERT_TRUE(media.setCaption(12, Language::English, "My dog Rex").done);
  ASSERT_TRUE(media.setCaption(12, Language::Ukrainian, "Мій пес Рекс").done);
  ASSERT_TRUE(media.setCaption(5, Language::Ukrainian, "Наш кіт").done);

  const OwnMediaOutcome outcome = media.reset(12);
  ASSERT_TRUE(outcome.done) << outcome.message;
  EXPECT_FALSE(fs::exists(own("Bin/Image/12.jpg")));
  EXPECT_FALSE(fs::exists(own("Bin/Melody/12.wav")));
  EXPECT_FALSE(fs::exists(own("Bin/Image/umnen.tab"))) << "only the pack's lines were left";
  EXPECT_EQ(media.caption(12, Language::Ukrainian), "Малюнок 12");
  EXPECT_EQ(media.caption(5, Language::Ukrainian), "Наш кіт");
  EXPECT_EQ(media.picture(12), (pack() / "Bin/Image/12.jpg").string());
}

TEST_F(OwnMediaTest, NothingIsWrittenWhenTheOwnFolderIsThePack) {
  // With both places the same, a reset of 12 that went ahead would delete the pack's own picture
  // and melody; TearDown confirms that no byte changed.
  OwnMedia packAsOwn{MediaPlaces{pack(), pack(), {}}};
  EXPECT_FALSE(packAsOwn.setCaption(12, Language::English, "My dog Rex").done);
  EXPECT_FALSE(packAsOwn.reset(12).done);
}

}  // namespace
}  // namespace zorvik
