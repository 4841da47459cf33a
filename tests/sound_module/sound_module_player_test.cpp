// The program's sound: the module is loaded when the first cue comes, the last
// cue given meanwhile is handed on, and without a module fit for the program
// the game is silent and says so once.

#include "sound_player/sound_module_player.h"

#include <gtest/gtest.h>

#include <QLibrary>
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace zorvik {
namespace {

using CuesPlayed = const std::vector<std::string>* (*)();

// Each cue cuts the one before, so of the cues given while the module loads
// only the last would be heard.
TEST(SoundModulePlayer, HandsOnTheLastCueGivenWhileTheModuleLoads) {
  std::ostringstream errors;
  SoundModulePlayer player(QStringLiteral(ZORVIK_RECORDING_SOUND_MODULE), errors);
  player.play("01.wav");
  player.play("04.wav");
  player.play("02.wav");
  player.finishLoading();

  QLibrary module(QStringLiteral(ZORVIK_RECORDING_SOUND_MODULE));
  const auto cuesPlayed = reinterpret_cast<CuesPlayed>(module.resolve("zorvikCuesPlayed"));
  ASSERT_NE(cuesPlayed, nullptr) << module.errorString().toStdString();
  EXPECT_EQ(*cuesPlayed(), (std::vector<std::string>{"02.wav"}));

  player.play("03.wav");
  EXPECT_EQ(cuesPlayed()->back(), "03.wav") << "once the module is in, a cue goes straight on";
  EXPECT_EQ(errors.str(), "");
}

TEST(SoundModulePlayer, FindsTheGamesModuleWhereTheBuildPutIt) {
  std::ostringstream errors;
  SoundModulePlayer player(soundModuleBesideProgram(), errors);
  player.play("no such cue.wav");
  player.finishLoading();
  EXPECT_EQ(errors.str(), "") << "the module beside the program did not load";
}

TEST(SoundModulePlayer, WithoutAPlayerToLoadTheGameIsSilentAndSaysSoOnce) {
  const struct {
    const char* what;
    const char* module;
    std::string why;
  } cases[] = {
      {"no module at all", "/nonexistent/zorvik-sound.so", "/nonexistent/zorvik-sound.so"},
      {"a library with no player in it", "libm.so.6",
       "libm.so.6 is not a sound module of the game"},
      {"a module built for another interface, whose player would crash the game",
       ZORVIK_STALE_SOUND_MODULE,
       "was built for sound interface " + std::to_string(SoundInterfaceVersion + 1) +
           ", the game needs " + std::to_string(SoundInterfaceVersion)},
  };
  for (const auto& each : cases) {
    std::ostringstream errors;
    SoundModulePlayer player(QString::fromUtf8(each.module), errors);
    player.play("01.wav");
    player.finishLoading();
    player.play("02.wav");
    player.finishLoading();
    const std::string said = errors.str();
    EXPECT_EQ(said.rfind("zorvik: no sound: ", 0), 0u) << each.what << ": " << said;
    EXPECT_NE(said.find(each.why), std::string::npos) << each.what << ": " << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << each.what << ": " << said;
  }
}

}  // namespace
}  // namespace zorvik
