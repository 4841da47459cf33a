#pragma once

// The game on the desktop: the media pack with a parent's own folder over it,
// the sound module, the browser and clock-seeded random numbers around the
// window, and the record that keeps every judged answer.

#include "app/classroom_view.h"
#include "app/clock_seeded_random.h"
#include "app/desktop_browser.h"
#include "app/game_window.h"
#include "app/sound_module_player.h"
#include "media_folder/disk_media.h"
#include "media_folder/media_places.h"
#include "progress/answer_recorder.h"
#include "progress/record_practice_rounds.h"
#include "progress/steady_game_clock.h"

namespace zorvik {

class DesktopGame {
 public:
  // Needs the QApplication; sets the application's title and icon. The
  // answers go to the record of `player` ("" is the default player).
  explicit DesktopGame(const MediaPlaces& places = findMediaPlaces(searchOfThisProgram()),
                       const std::string& player = {});

  // Prepares the first attempt, or a practice round, in `language` when one
  // is given, and shows the window, or the classroom view.
  void start(bool fullScreen = false, bool practice = false, std::optional<Language> language = {});

  GameWindow& window() { return window_; }

 private:
  DiskMedia media_;
  SoundModulePlayer sounds_{soundModuleBesideProgram()};
  DesktopBrowser browser_;
  ClockSeededRandom random_;
  SteadyGameClock answerClock_;
  AnswerRecorder answers_;
  RecordPracticeRounds practiceRounds_;
  GameWindow window_;
  ClassroomView classroom_{window_};
};

}  // namespace zorvik
