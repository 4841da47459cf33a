// The command line's changes to a parent's own files, as a script meets them:
// the line they print, the exit status and what is left on disk when they fail.

#include "program/own_media_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "media/cp1251.h"
#include "pictures_view/picture_file.h"
#include "tests/support/jpeg_writer.h"
#include "tests/support/temp_folder.h"

namespace zorvik {
namespace {

namespace fs = std::filesystem;
using namespace testing;

// The tests build a small pack and own folder inside a temporary folder, attempt a change that
// must fail, and compare the report with what is left on disk. Two of them go through the
// fixture's run(), which collects normal output and errors in separate streams, so a failure can
// be shown to print nothing as output. The last one calls setPictureFromFile on an OwnMedia
// directly and reads its outcome instead. File contents are compared as raw bytes, read in binary
// mode.
std::string contentOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Builds a caption file of 40 lines, for numbers 0 to 39, in the Cyrillic code page with CR LF
// ends. A number missing from the map still gets its empty line, because a caption is found by its
// line: {{12, "My dog Rex"}} gives 12 empty lines, the caption, then 27 empty lines.
std::vector<std::uint8_t> captionLines(const std::map<int, std::string>& lines) {
  std::string bytes;
  for (int n = 0; n < 40; ++n) {
    const auto line = lines.find(n);
    bytes += cp1251FromUtf8(line != lines.end() ? line->second : "") + "\r\n";
  }
  return {bytes.begin(), bytes.end()};
}

// GoogleTest makes a new fixture for each test, so the folder and both streams start empty and no
// test sees another's messages.
class OwnMediaCommandTest : public ::testing::Test {
 protected:
  int run(const OwnMediaCommand& command, const MediaPlaces& places) {
    return runOwnMediaCommand(command, places, out, errors);
  }
  fs::path own(const std::string& mediaPath) const { return folder.path() / "own" / mediaPath; }

  TempFolder folder;
  std::ostringstream out;
  std::ostringstream errors;
};

TEST_F(OwnMediaCommandTest, AResetThatFailsHalfWaySaysWhatIsTheGamesAgainAndWhatIsStillYours) {
  folder.write("pack/Bin/Image/12.jpg", encodeJpeg({}));
  folder.write("own/Bin/Image/12.jpg", encodeJpeg({}));
  folder.write("own/Bin/Image/umnen.tab", captionLines({{12, "My dog Rex"}}));
  // The Ukrainian captions lie in UMNUA.TAB, and a folder has the name the
  // rewritten file would get, so it cannot be written.
  folder.write("own/Bin/Image/UMNUA.TAB", captionLines({{5, "Наш кіт"}, {12, "Мій пес"}}));
  // This needs a file system that tells case apart; otherwise the name would already belong to the
  // file UMNUA.TAB and no folder could be made.
  fs::create_directories(own("Bin/Image/umnua.tab"));

  const int status = run({OwnMediaCommand::Kind::Reset, 12, {}, {}, {}},
                         MediaPlaces{folder.path() / "pack", folder.path() / "own", {}});

  EXPECT_EQ(status, 1);
  EXPECT_EQ(out.str(), "");
  // The picture is already gone when the captions fail, so the usual assurance would be untrue
  // here.
  EXPECT_EQ(errors.str().find("Nothing was changed"), std::string::npos) << errors.str();
  // The full stop at the front and the line end at the back pin the list down as the message's
  // closing sentence, with nothing left out or added.
  EXPECT_NE(errors.str().find(". Given back to the game: the picture; still yours: the Ukrainian "
                              "caption and the English caption.\n"),
            std::string::npos)
      << errors.str();
  EXPECT_FALSE(fs::exists(own("Bin/Image/12.jpg")));
  // Nothing blocks the English file itself; it stays because the reset stops at the Ukrainian one,
  // which is why the message lists both captions.
  EXPECT_TRUE(fs::exists(own("Bin/Image/umnen.tab")));
}

TEST_F(OwnMediaCommandTest, ACaptionWithNoPackFoundIsRefusedAndSaysWhereThePackWasLookedFor) {
  // Neither Bin folder is created; the paths serve as the places searched, which the message has
  // to name.
  const fs::path workingBin = folder.path() / "build" / "Bin";
  const fs::path installedBin = folder.path() / "share" / "games" / "zorvik" / "Bin";
  const MediaPlaces noPack{std::nullopt, folder.path() / "own", {workingBin, installedBin}};

  const int status =
      run({OwnMediaCommand::Kind::SetCaption, 12, {}, Language::English, "My dog Rex"}, noPack);

  EXPECT_EQ(status, 1);
  EXPECT_EQ(out.str(), "");
  EXPECT_NE(errors.str().find(workingBin.string()), std::string::npos) << errors.str();
  EXPECT_NE(errors.str().find(installedBin.string()), std::string::npos) << errors.str();
  EXPECT_NE(errors.str().find("Nothing was changed"), std::string::npos) << errors.str();
  EXPECT_FALSE(fs::exists(folder.path() / "own")) << "no caption file hides the pack's";
}

// A parent's file that is no picture, or is not there, is refused with a
// reason and leaves the picture that was theirs as it was.
TEST_F(OwnMediaCommandTest, WhatIsNotAPictureChangesNothing) {
  folder.write("pack/Bin/Image/12.jpg", encodeJpeg({}));
  OwnMedia media(MediaPlaces{folder.path() / "pack", folder.path() / "own", {}});
  const fs::path photo = folder.write("photo.jpg", encodeJpeg({}));
  // A good picture goes in first, so that the refusals below have something they could damage.
  ASSERT_TRUE(setPictureFromFile(media, 12, QString::fromStdString(photo.string())).done);
  const std::string earlier = contentOf(own("Bin/Image/12.jpg"));
  const fs::path notes = folder.write("notes.txt", {'m', 'i', 'l', 'k', '\n'});
  // One file exists but holds text, the other was never written, so both decoding and opening are
  // made to fail.
  for (const fs::path& refused : {notes, folder.path() / "missing.jpg"}) {
    const OwnMediaOutcome outcome =
        setPictureFromFile(media, 12, QString::fromStdString(refused.string()));
    EXPECT_FALSE(outcome.done) << refused;
    EXPECT_NE(outcome.message.find(refused.filename().string()), std::string::npos)
        << outcome.message;
  }
  EXPECT_EQ(contentOf(own("Bin/Image/12.jpg")), earlier);
  EXPECT_EQ(std::distance(fs::directory_iterator(own("Bin/Image")), fs::directory_iterator()), 1)
      << "only 12.jpg, no temporary file, is left";
}

}  // namespace
}  // namespace zorvik
