#include "app/qt_sound_player.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QUrl>
#include <sstream>

#include "tests/support/temp_folder.h"
#include "tests/support/wave_writer.h"

namespace zorvik {
namespace {

class QtSoundPlayerTest : public ::testing::Test {
 protected:
  std::string write(const std::string& name, const std::string& bytes) {
    return folder.write(name, {bytes.begin(), bytes.end()}).string();
  }

  testing::TempFolder folder;
  std::ostringstream errors;
  QtSoundPlayer player{errors};
};

TEST_F(QtSoundPlayerTest, PlaysAGoodWaveWithNoSoundDeviceAndNoComplaint) {
  const std::string tone = write("01.wav", testing::shortTone());
  player.play(tone);
  player.play(tone);

  // Qt loads the file on its own thread; a second effect on the same file
  // tells when that is done.
  QSoundEffect watcher;
  watcher.setSource(QUrl::fromLocalFile(QString::fromStdString(tone)));
  EXPECT_TRUE(QTest::qWaitFor([&] { return watcher.status() == QSoundEffect::Ready; }, 5000));
  QCoreApplication::processEvents();
  EXPECT_EQ(errors.str(), "");
}

// Every one of these would leave Qt's loader waiting for ever (and the game
// frozen when the player goes) or make Qt print its own complaint.
TEST_F(QtSoundPlayerTest, SaysOnceThatAFileCannotBePlayed) {
  const std::string tone = testing::shortTone();
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"noise", "noise"},
      {"header claims two gigabytes",
       tone.substr(0, 40) + testing::littleEndian(0x7FFFFFF0, 4) + tone.substr(44, 100)},
      {"cut short", tone.substr(0, tone.size() / 2)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    errors.str("");
    const std::string path = write(std::string(c.name) + ".wav", c.bytes);
    player.play(path);
    player.play(path);
    EXPECT_EQ(errors.str(), "zorvik: cannot play " + path + "\n");
  }
}

TEST_F(QtSoundPlayerTest, SkipsMissingFilesAndFoldersSilently) {
  player.play((folder.path() / "missing.wav").string());
  player.play(folder.path().string());
  player.play("");
  EXPECT_EQ(errors.str(), "");
}

}  // namespace
}  // namespace zorvik
