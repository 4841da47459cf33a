// The blinks after each judged answer, and the decision when the last one ends.

#include "game/board.h"
#include "game/form.h"

namespace zorvik {
namespace {

constexpr int RightBlinkEnd = 5;  // hidden, shown, hidden, shown, hidden
constexpr int WrongBlinkEnd = 7;  // shown, hidden, shown, hidden, shown, hidden, shown

// The colour a cell returns to once its blink is over: a right answer's cell
// stays hidden in black; a wrong answer's cell stays on the board, black
// inside, its own colour on the ring.
Rgb restingColorAfter(Rgb mark, int cell) {
  if (mark == colors::JudgedWrong && isFrameCell(cell)) return CellsAtRest[cell].captionColor;
  return colors::Black;
}

}  // namespace

void TForm1::Timer1Timer() {
  const bool attemptOver = phase() == Phase::LastBlink;
  blink(Timer1, State.RightBlinkTicks, colors::JudgedRight);
  if (attemptOver && !Timer1.enabled()) decideEndOfAttempt();
}

void TForm1::Timer2Timer() { blink(Timer2, State.WrongBlinkTicks, colors::JudgedWrong); }

// Every cell with the mark blinks: a right answer's cell is hidden on odd
// ticks, a wrong answer's on even ones, so each ends as it should stay.
void TForm1::blink(Timer& timer, int& ticks, Rgb mark) {
  const bool right = mark == colors::JudgedRight;
  const int tick = ++ticks;
  for (int cell = 1; cell <= CellCount; ++cell) {
    if (xpButton[cell].captionColor == mark) xpButton[cell].visible = (tick % 2 == 0) == right;
  }
  if (tick != (right ? RightBlinkEnd : WrongBlinkEnd)) return;
  for (int cell = 1; cell <= CellCount; ++cell) {
    if (xpButton[cell].captionColor == mark)
      xpButton[cell].captionColor = restingColorAfter(mark, cell);
  }
  timer.setEnabled(false);
}

void TForm1::decideEndOfAttempt() {
  if (practice_) {
    showPracticeResult();
    return;
  }
  const bool perfect = State.WrongCount == 0;
  if (State.Stage != FinalStage) {
    if (perfect) {
      LoadPicture(platform_.media.findPicture(State.Pictures.PictureNo));
      PlayCue(platform_.media.findMelody(State.Pictures.PictureNo));
      Timer3.setEnabled(true);
    } else {
      showRepeatMessage(textWithNumber(TextKey::TextBackToTable, UiLanguage(), State.Stage + 1));
    }
  } else if (perfect) {
    celebrateWonFinal();
  } else {
    showRepeatMessage(text(TextKey::TextBackToFinal, UiLanguage()));
  }
}

void TForm1::showRepeatMessage(const std::string& backTo) {
  Memo1.lines[0] = text(TextKey::TextMistakes, UiLanguage());
  Memo1.lines[1] = backTo;
  xpButton[NextButton].caption = text(TextKey::TextReturnButton, UiLanguage());
  Memo1.visible = true;
  State.QuestionPos = 1;
}

}  // namespace zorvik
