// Who plays when the game starts without --player, called as main() calls it
// on a record found through XDG_DATA_HOME; and each child's picture for the
// tile, from the parent's own JPEG or the pack's picture of its number.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <cstdlib>
#include <functional>

#include "media_folder/disk_media.h"
#include "media_folder/media_pack_layout.h"
#include "player_picker/player_picker.h"
#include "player_picker/player_picture_image.h"
#include "program/player_choice_entry.h"
#include "record/progress_record.h"
#include "tests/support/jpeg_writer.h"
#include "tests/support/temp_folder.h"

namespace zorvik::testing {
namespace {

class WhoIsPlaying : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* own = std::getenv("XDG_DATA_HOME")) programsDataHome = own;
    setenv("XDG_DATA_HOME", folder.path().c_str(), 1);
  }
  void TearDown() override { setenv("XDG_DATA_HOME", programsDataHome.c_str(), 1); }

  void addChildren(std::initializer_list<const char*> names) {
    auto record = ProgressRecord::openForReading(file, "");
    for (const char* name : names) record->addPlayer(name);
  }

  // Asks, and does to the picker what `answer` does as soon as it shows;
  // `shown` gets the tiles' names.
  std::optional<std::string> askAndAnswer(const std::function<void(PlayerPicker&)>& answer) {
    answerer.setSingleShot(true);
    QObject::connect(&answerer, &QTimer::timeout, &answerer, [this, answer] {
      for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* picker = qobject_cast<PlayerPicker*>(window);
        if (!picker || !picker->isVisible()) continue;
        for (const PlayerTile* tile : picker->tiles()) shown << tile->name();
        answer(*picker);
      }
    });
    answerer.start(0);
    return whoIsPlaying(MediaPlaces{}, Language::English);
  }

  std::string programsDataHome;
  TempFolder folder;
  std::filesystem::path file = folder.path() / "zorvik" / "progress.sqlite";
  QStringList shown;
  // Goes with the test, whether or not a picker came to answer.
  QTimer answerer;
};

TEST_F(WhoIsPlaying, WithNoChildTheDefaultPlayerPlaysAndNoRecordIsMade) {
  EXPECT_EQ(whoIsPlaying(MediaPlaces{}, Language::English), "");
  EXPECT_FALSE(std::filesystem::exists(file));
}

// The game opens it next, moves it aside and says so, as before.
TEST_F(WhoIsPlaying, ARecordThatCannotBeReadIsSaidSoAndLeftAsItIsForTheGame) {
  folder.write("zorvik/progress.sqlite", std::vector<std::uint8_t>(4096, 0xAB));
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(whoIsPlaying(MediaPlaces{}, Language::English), "");
  EXPECT_NE(::testing::internal::GetCapturedStderr().find(file.string()), std::string::npos);
  EXPECT_EQ(std::filesystem::file_size(file), 4096u);
}

TEST_F(WhoIsPlaying, ASingleChildPlaysUnderTheirNameWithNoQuestion) {
  addChildren({"Anna"});
  EXPECT_EQ(askAndAnswer([](PlayerPicker& picker) { picker.close(); }), "Anna");
  EXPECT_TRUE(shown.isEmpty()) << "no picker for one child";
}

TEST_F(WhoIsPlaying, TwoChildrenAreAskedAndTheOnePickedPlays) {
  addChildren({"Taras", "Olenka"});
  EXPECT_EQ(askAndAnswer([](PlayerPicker& picker) { picker.tiles()[1]->click(); }), "Taras");
  EXPECT_EQ(shown, (QStringList{"Olenka", "Taras"}));
}

TEST_F(WhoIsPlaying, ClosingTheQuestionPlaysNoOne) {
  addChildren({"Taras", "Olenka"});
  EXPECT_EQ(askAndAnswer([](PlayerPicker& picker) { picker.close(); }), std::nullopt);
}

// The colour in the middle of a picture.
QRgb middleOf(const QImage& image) { return image.pixel(image.width() / 2, image.height() / 2); }

std::vector<std::uint8_t> flatJpeg(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return encodeJpeg({.top = {r, g, b}, .bottom = {r, g, b}});
}

bool near(QRgb a, QRgb b) {
  return std::abs(qRed(a) - qRed(b)) < 12 && std::abs(qGreen(a) - qGreen(b)) < 12 &&
         std::abs(qBlue(a) - qBlue(b)) < 12;
}

TEST(PlayerPictureImage, IsTheParentsOwnJpegElseThePacksPictureOfItsNumber) {
  TempFolder pack;
  TempFolder own;
  pack.write(picturePath(3), flatJpeg(200, 0, 0));
  pack.write(picturePath(5), flatJpeg(200, 0, 0));
  own.write(picturePath(5), flatJpeg(0, 0, 200));
  DiskMedia media(MediaPlaces{.pack = pack.path(), .ownFolder = own.path(), .packSearched = {}});
  const std::vector<std::uint8_t> green = flatJpeg(0, 200, 0);
  const std::string ownGreen(green.begin(), green.end());

  struct Case {
    const char* what;
    PlayerPicture picture;
    std::optional<QRgb> middle;  // nothing: no picture
  };
  const Case cases[] = {
      {"the pack's picture", {3, ""}, qRgb(200, 0, 0)},
      {"the parent's own picture of that number", {5, ""}, qRgb(0, 0, 200)},
      {"the child's own photo", {3, ownGreen}, qRgb(0, 200, 0)},
      {"a photo that cannot be read gives the pack's", {3, "not a picture"}, qRgb(200, 0, 0)},
      {"a number the pack lacks", {7, ""}, std::nullopt},
  };
  for (const Case& each : cases) {
    const QImage image = playerPictureImage(each.picture, media.library(), QSize(48, 48));
    if (!each.middle) {
      EXPECT_TRUE(image.isNull()) << each.what;
      continue;
    }
    ASSERT_FALSE(image.isNull()) << each.what;
    EXPECT_EQ(image.size(), QSize(48, 48)) << each.what;
    EXPECT_TRUE(near(middleOf(image), *each.middle)) << each.what;
  }
}

}  // namespace
}  // namespace zorvik::testing
