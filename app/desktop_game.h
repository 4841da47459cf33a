#pragma once

// The game on the desktop: the media pack below the working directory, the
// sound module, the browser and clock-seeded random numbers around the window,
// and the record that keeps every judged answer.

#include "app/clock_seeded_random.h"
#include "app/desktop_browser.h"
#include "app/game_window.h"
#include "app/sound_module_player.h"
#include "media/disk_file_system.h"
#include "media_folder/media_folder.h"
#include "progress/answer_recorder.h"
#include "progress/steady_game_clock.h"

namespace zorvik {

class DesktopGame {
 public:
  // Needs the QApplication; sets the application's title and icon. The
  // answers go to the record of `player` ("" is the default player).
  explicit DesktopGame(const std::string& player = {});

  // Prepares the first attempt and shows the window.
  void start();

  GameWindow& window() { return window_; }

 private:
  DiskFileSystem files_;
  MediaFolder media_{files_};
  SoundModulePlayer sounds_{soundModuleBesideProgram()};
  DesktopBrowser browser_;
  ClockSeededRandom random_;
  SteadyGameClock answerClock_;
  AnswerRecorder answers_;
  GameWindow window_;
};

}  // namespace zorvik
