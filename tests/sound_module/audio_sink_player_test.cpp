// The sound player on its own, with no sound server (as everywhere in these
// tests but the sound tests, which have one): files are still read and judged.

#include "sound_module/audio_sink_player.h"

#include <gtest/gtest.h>

#include <QTest>
#include <sstream>

#include "tests/support/temp_folder.h"
#include "tests/support/wave_writer.h"

namespace zorvik {
namespace {

class AudioSinkPlayerTest : public ::testing::Test {
 protected:
  std::string write(const std::string& name, const std::string& bytes) {
    return folder.write(name, {bytes.begin(), bytes.end()}).string();
  }

  bool settles() {
    return QTest::qWaitFor([&] { return !player.preparing(); }, 5000);
  }

  testing::TempFolder folder;
  std::ostringstream errors;
  AudioSinkPlayer player{errors};
};

TEST_F(AudioSinkPlayerTest, PlaysAGoodWaveWithNoSoundDeviceAndNoComplaint) {
  const std::string tone = write("01.wav", testing::shortTone());
  player.play(tone);
  player.play(tone);
  ASSERT_TRUE(settles());
  EXPECT_EQ(errors.str(), "");
  EXPECT_FALSE(player.sounding());
}

// Each of these once left Qt's own loader waiting for ever, and the game
// frozen when its player went.
TEST_F(AudioSinkPlayerTest, SaysOnceThatAFileCannotBePlayed) {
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
    ASSERT_TRUE(settles());
    const std::string line = errors.str();
    EXPECT_EQ(line.rfind("zorvik: cannot play " + path + ": ", 0), 0u) << line;
    EXPECT_EQ(line.find('\n'), line.size() - 1) << line;
  }
}

TEST_F(AudioSinkPlayerTest, SkipsMissingFilesAndFoldersSilently) {
  player.play((folder.path() / "missing.wav").string());
  player.play(folder.path().string());
  player.play("");
  ASSERT_TRUE(settles());
  EXPECT_EQ(errors.str(), "");
}

}  // namespace
}  // namespace zorvik
