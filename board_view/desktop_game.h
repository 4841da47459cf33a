#pragma once

// The game on the desktop: the media pack with a parent's own folder over it,
// the sound module, the browser and clock-seeded random numbers around the
// window, and the record that keeps every judged answer.

#include <optional>
#include <string>

#include "board_view/classroom_view.h"
#include "board_view/clock_seeded_random.h"
#include "board_view/desktop_browser.h"
#include "board_view/game_window.h"
#include "class_copies/class_copier.h"
#include "media_folder/disk_media.h"
#include "media_folder/media_places.h"
#include "record/answer_recorder.h"
#include "record/record_practice_rounds.h"
#include "record/steady_game_clock.h"
#include "sound_player/sound_module_player.h"

namespace zorvik {

class DesktopGame {
 public:
  // Needs the QApplication; sets the application's title and icon. The
  // answers go to the record of `player` ("" is the default player).
  explicit DesktopGame(const MediaPlaces& places = findMediaPlaces(searchOfThisProgram()),
                       const std::string& player = {});

  // Prepares the first attempt, or a practice round, in `language` when one
  // is given, and shows the window, or the classroom view. The first practice
  // round is chosen from the record off this thread while the window is made
  // ready, and waited for before it shows.
  void start(bool fullScreen = false, bool practice = false, std::optional<Language> language = {});

  GameWindow& window() { return window_; }

 private:
  // Destroyed from the last member up, and that order matters: the classroom
  // view goes before the window it shows, and the window before everything it
  // was handed (media, sound, browser, random numbers, the record and its
  // clock), which its handlers use until it is gone. As the window goes, its
  // picture boxes stop and join their decoding threads; then the sound player
  // lets its cues go, waiting at most SoundServerDeadline for the server; all
  // while the QApplication is still there.
  DiskMedia media_;
  SoundModulePlayer sounds_{soundModuleBesideProgram()};
  DesktopBrowser browser_;
  ClockSeededRandom random_;
  SteadyGameClock answerClock_;
  const std::string player_;
  // Before the record's writer: it goes after every answer is written, and
  // makes the last copy of them.
  std::unique_ptr<ClassCopier> copier_;
  AnswerRecorder answers_;
  // Every answer to the record, noted for the copy in the class folder.
  class CopiedAnswers : public AnswerLog {
   public:
    CopiedAnswers(AnswerLog& record, ClassCopier* copier) : record_(record), copier_(copier) {}
    void record(const JudgedAnswer& answer) noexcept override;

   private:
    AnswerLog& record_;
    ClassCopier* copier_;
  };
  CopiedAnswers copiedAnswers_{answers_, copier_.get()};
  Phase lastPhase_ = Phase::DealIn;
  // Only for practice: it has the recorder's thread choose every round.
  std::optional<RecordPracticeRounds> practiceRounds_;
  GameWindow window_;
  ClassroomView classroom_{window_};
};

}  // namespace zorvik
