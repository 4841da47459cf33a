// Judging a click on a cell against the question on show.

#include <charconv>
#include <stdexcept>

#include "game/form.h"

namespace zorvik {
namespace {

// A strict decimal conversion: anything but an optional minus and digits that
// fit in 32 bits is an error.
int toInteger(const std::string& text) {
  const char* const end = text.data() + text.size();
  int value = 0;
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end) {
    throw std::invalid_argument("'" + text + "' is not a valid integer value");
  }
  return value;
}

std::string characterAt(const std::string& text, std::size_t position) {
  return position <= text.size() ? text.substr(position - 1, 1) : std::string();
}

}  // namespace

void TForm1::cellClick(int cell) {
  if (!xpButton[cell].clickable()) return;
  if (cell < FirstFrameCell) {
    xpButton1Click(cell);
  } else {
    xpButton10Click(cell);
  }
}

void TForm1::xpButton1Click(int cell) { judge(cell); }

void TForm1::xpButton10Click(int cell) {
  if (State.Stage != FinalStage) return;
  judge(cell);
}

void TForm1::judge(int cell) {
  // Once the attempt's last question is answered, the closing blink may still
  // show a cell; a click on it must not push the attempt past its end.
  if (attemptAnswered()) return;

  const QuestionText question(Panel[QuestionPanel].caption);
  const int factorA = toInteger(characterAt(question.str(), 1));
  const int factorB = toInteger(characterAt(question.str(), 5));
  const int answer = toInteger(xpButton[cell].caption);
  reportAnswer(factorA, factorB, answer);

  if (answer == factorA * factorB) {
    PlayCue(platform_.media.findCue(Cue::CueRight));
    xpButton[cell].captionColor = colors::JudgedRight;
    State.RightBlinkTicks = 0;
    ++State.QuestionPos;
    Timer1.setEnabled(true);
    ++State.RightCount;
    Gauge2.setProgress(State.RightCount);
    Label[RightCountLabel].caption = std::to_string(State.RightCount);
    if (!attemptAnswered()) ShowQuestionAt(State.QuestionPos);
  } else {
    PlayCue(platform_.media.findCue(Cue::CueWrong));
    xpButton[cell].captionColor = colors::JudgedWrong;
    State.WrongBlinkTicks = 0;
    ++State.WrongCount;
    Timer2.setEnabled(true);
    Gauge1.setProgress(State.WrongCount);
    Label[WrongCountLabel].caption = std::to_string(State.WrongCount);
  }
}

void TForm1::reportAnswersTo(AnswerLog& log, const GameClock& clock) {
  answerLog_ = &log;
  answerClock_ = &clock;
  questionShownAtMs_ = clock.milliseconds();
}

void TForm1::reportAnswer(int factorA, int factorB, int answer) {
  const bool right = answer == factorA * factorB;
  if (practice_) notePracticeAnswer(right);
  if (!answerLog_) return;
  answerLog_->record({practice_ ? PracticeStage : State.Stage, factorA, factorB, answer, right,
                      answerClock_->milliseconds() - questionShownAtMs_});
}

}  // namespace zorvik
