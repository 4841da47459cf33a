// A picture box of the window shows what its control names, once per load and
// in the order of the loads, and keeps the picture on show when a new one
// cannot be decoded.

#include "widgets/picture_view.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>

#include "tests/support/jpeg_writer.h"
#include "tests/support/temp_folder.h"

namespace zorvik {
namespace {

TEST(PictureView, ShowsEachLoadAndKeepsThePictureWhenTheNextCannotBeDecoded) {
  const testing::TempFolder folder;
  const std::string green =
      folder.write("green.jpg", testing::encodeJpeg({.top = {0, 200, 0}, .bottom = {0, 200, 0}}))
          .string();
  const std::string broken = folder.write("broken.jpg", {0xFF, 0xD8, 0xFF, 0x00, 0x12}).string();
  PictureView view;
  view.resize(320, 320);
  PictureControl control;

  control.load(green);
  view.showPicture(control);
  view.finishDecoding();
  ASSERT_FALSE(view.image().isNull());
  EXPECT_EQ(view.image().size(), QSize(320, 320));
  const QImage shown = view.image();

  control.load(broken);
  view.showPicture(control);
  view.finishDecoding();
  EXPECT_EQ(view.image(), shown) << "an undecodable picture leaves the one on show";

  view.showPicture(control);
  view.finishDecoding();
  EXPECT_EQ(view.image(), shown) << "nothing new to show";
}

TEST(PictureView, PicturesLoadedOneAfterAnotherShowInTheirOrder) {
  const testing::TempFolder folder;
  const std::string red =
      folder.write("red.jpg", testing::encodeJpeg({.top = {200, 0, 0}, .bottom = {200, 0, 0}}))
          .string();
  const std::string blue =
      folder.write("blue.jpg", testing::encodeJpeg({.top = {0, 0, 200}, .bottom = {0, 0, 200}}))
          .string();
  const std::string broken = folder.write("broken.jpg", {0xFF, 0xD8, 0xFF, 0x00, 0x12}).string();
  PictureView view;
  view.resize(320, 320);
  PictureControl control;

  for (const std::string& file : {red, blue, broken}) {
    control.load(file);
    view.showPicture(control);
  }
  view.finishDecoding();
  EXPECT_EQ(view.image().pixelColor(160, 160).blue(), 200)
      << "the last picture that could be decoded is on show";
}

// One line each on stderr: why a picture was refused, and what was odd about
// one that shows.
TEST(PictureView, SaysOnOneLineWhatWasWrongWithAPicture) {
  const testing::TempFolder folder;
  std::vector<std::uint8_t> withJunk =
      testing::encodeJpeg({.top = {0, 200, 0}, .bottom = {0, 200, 0}});
  withJunk.insert(withJunk.end(), {'j', 'u', 'n', 'k'});
  const std::string odd = folder.write("odd.jpg", withJunk).string();
  const std::string empty = folder.write("empty.jpg", std::vector<std::uint8_t>{}).string();
  PictureView view;
  view.resize(320, 320);
  PictureControl control;

  control.load(odd);
  ::testing::internal::CaptureStderr();
  view.showPicture(control);
  view.finishDecoding();
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "zorvik: " + odd + ": 4 bytes of extra data after the end of the picture\n");
  EXPECT_EQ(view.image().pixelColor(160, 160).green(), 200) << "the odd picture is on show";

  control.load(empty);
  ::testing::internal::CaptureStderr();
  view.showPicture(control);
  view.finishDecoding();
  const std::string refusal = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(refusal.rfind("zorvik: " + empty + ": ", 0), 0u) << refusal;
  EXPECT_EQ(std::count(refusal.begin(), refusal.end(), '\n'), 1) << refusal;
  EXPECT_EQ(refusal.back(), '\n');
}

TEST(PictureView, ShowsThePictureBuiltIntoTheProgram) {
  PictureView view;
  view.resize(378, 462);
  PictureControl background;
  background.builtIn = true;
  background.load("background.jpg");
  view.showPicture(background);
  view.finishDecoding();
  EXPECT_EQ(view.image().size(), QSize(378, 462));
}

// The processor time the picture decoder's thread has used so far, in the
// kernel's ticks, from its own list of this process's threads; none while
// there is no such thread.
std::optional<long> decoderTicks() {
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::ifstream statFile(task.path() / "stat");
    const std::string stat(std::istreambuf_iterator<char>(statFile), {});
    const std::size_t nameStart = stat.find('(') + 1;
    const std::size_t nameEnd = stat.rfind(')');
    if (stat.compare(nameStart, nameEnd - nameStart, DecoderThreadName) != 0) continue;
    // After the name: the state, ten more fields, then user and system time.
    std::istringstream fields(stat.substr(nameEnd + 2));
    std::string skipped;
    for (int field = 0; field < 11; ++field) fields >> skipped;
    long user = 0;
    long system = 0;
    fields >> user >> system;
    return user + system;
  }
  return std::nullopt;
}

// A box that goes while its photo decodes, more slowly than the ticks, with
// two more waiting: the decode is told to stop and its thread goes with the
// box, so none of its Qt code runs after the window, or the application, is
// gone.
TEST(PictureView, ABoxThatGoesWhileAPhotoDecodesLeavesNoThreadBehind) {
  const testing::TempFolder folder;
  const std::string photo =
      folder
          .write("photo.jpg",
                 testing::encodeSampleJpeg({4000, 3000, testing::JpegKind::Progressive, 90}))
          .string();
  {
    PictureView view;
    view.resize(320, 320);
    PictureControl control;
    for (int load = 0; load < 3; ++load) {
      control.load(photo);
      view.showPicture(control);
    }
    ASSERT_TRUE(QTest::qWaitFor([] { return decoderTicks().value_or(0) >= 2; }, 5000))
        << "the photo did not start decoding";
  }
  // The kernel lists a joined thread for a few microseconds more; a thread
  // left behind would decode the photo for a good part of a second.
  EXPECT_TRUE(QTest::qWaitFor([] { return !decoderTicks(); }, 50))
      << "the decoding thread outlived its picture box";
  QCoreApplication::sendPostedEvents();
}

}  // namespace
}  // namespace zorvik
