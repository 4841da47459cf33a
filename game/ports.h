#pragma once

// The outside world as the game's rules see it: the media pack, the browser,
// the random numbers, and where judged answers are reported. The desktop hands
// in the real ones; tests hand in fakes. Pictures and sounds are not drawn or
// played from here: a handler names them in the control data (Image1,
// MediaPlayer1) and the window shows and plays them once the handler is done,
// like every other change.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/stage_tables.h"
#include "media/caption_file.h"
#include "text/text_table.h"

namespace zorvik {

enum class Cue { CueNewAttempt, CueWrong, CueRight, CueFinalWon };

// The media pack by what each file means to the game. Every file is optional:
// nothing comes back for a file that is not there.
class MediaLibrary {
 public:
  virtual ~MediaLibrary() = default;
  virtual std::optional<std::string> findCue(Cue cue) const = 0;
  // The melody that belongs to a pool picture.
  virtual std::optional<std::string> findMelody(int pictureNo) const = 0;
  virtual std::optional<std::string> findPicture(int pictureNo) const = 0;
  // The slideshow's captions in a language; a file that cannot be read gives
  // no lines.
  virtual std::unique_ptr<CaptionFile> openCaptionFile(Language language) const = 0;
};

class WebBrowser {
 public:
  virtual ~WebBrowser() = default;
  // Hands the address to the desktop; silent when nothing can open it.
  virtual void open(const std::string& address) = 0;
};

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // A uniform whole number from 0 to n - 1.
  virtual int below(int n) = 0;
};

// The stage a practice round's answers are recorded with: no stage of the game.
inline constexpr int PracticeStage = 10;

// One judged answer, as the rules saw it.
struct JudgedAnswer {
  int stage = 0;    // 1..8: the table of stage + 1; 9: the final; PracticeStage
  int factorA = 0;  // "7 x 8" has factorA 7 and factorB 8
  int factorB = 0;
  int answer = 0;
  bool right = false;
  std::int64_t answerMs = 0;  // from the question's appearing to the click
};

// A steady count of milliseconds; only differences between two readings mean
// anything.
class GameClock {
 public:
  virtual ~GameClock() = default;
  virtual std::int64_t milliseconds() const = 0;
};

// Takes every judged answer. Called on the window's thread in the middle of a
// click, so it must come back at once and must not throw.
class AnswerLog {
 public:
  virtual ~AnswerLog() = default;
  virtual void record(const JudgedAnswer& answer) noexcept = 0;
};

// The nine facts of each practice round, chosen from the child's record.
class PracticeRounds {
 public:
  virtual ~PracticeRounds() = default;
  virtual std::array<Question, 9> nextRound() = 0;
};

struct Platform {
  MediaLibrary& media;
  WebBrowser& browser;
  RandomSource& random;
};

}  // namespace zorvik
