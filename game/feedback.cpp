// The blinks after each judged answer, and the decision when the last one ends.

#include "game/board.h"
#include "game/form.h"
#include "media/media_files.h"

namespace zorvik {
namespace {

constexpr int RightBlinkEnd = 5;  // hidden, shown, hidden, shown, hidden
constexpr int WrongBlinkEnd = 7;  // shown, hidden, shown, hidden, shown, hidden, shown

// The colour a wrong-answer cell returns to: black inside, its own colour on the ring.
Rgb restingColorAfterWrong(int cell) {
  return isFrameCell(cell) ? CellsAtRest[cell].captionColor : colors::Black;
}

}  // namespace

void TForm1::Timer1Timer() {
  const int tick = ++State.RightBlinkTicks;
  for (int cell = 1; cell <= CellCount; ++cell) {
    if (xpButton[cell].captionColor == colors::JudgedRight) xpButton[cell].visible = tick % 2 == 0;
  }
  if (tick != RightBlinkEnd) return;
  for (int cell = 1; cell <= CellCount; ++cell) {
    if (xpButton[cell].captionColor == colors::JudgedRight) xpButton[cell].captionColor = colors::Black;
  }
  Timer1.setEnabled(false);
  decideEndOfAttempt();
}

void TForm1::Timer2Timer() {
  const int tick = ++State.WrongBlinkTicks;
  for (int cell = 1; cell <= CellCount; ++cell) {
    if (xpButton[cell].captionColor == colors::JudgedWrong) xpButton[cell].visible = tick % 2 == 1;
  }
  if (tick != WrongBlinkEnd) return;
  for (int cell = 1; cell <= CellCount; ++cell) {
    if (xpButton[cell].captionColor == colors::JudgedWrong) {
      xpButton[cell].captionColor = restingColorAfterWrong(cell);
    }
  }
  Timer2.setEnabled(false);
}

void TForm1::decideEndOfAttempt() {
  const bool perfect = State.WrongCount == 0;
  if (State.Stage != FinalStage && State.QuestionPos == QuestionsPerTable + 1) {
    if (perfect) {
      LoadPicture(picturePath(State.Pictures.PictureName));
      PlayCue(melodyPath(State.Pictures.PictureName));
      Timer3.setEnabled(true);
    } else {
      showRepeatMessage(textWithNumber(TextKey::TextBackToTable, UiLanguage(), State.Stage + 1));
    }
  } else if (State.Stage == FinalStage && State.QuestionPos == QuestionsInFinal + 1) {
    if (perfect) {
      celebrateWonFinal();
    } else {
      showRepeatMessage(text(TextKey::TextBackToFinal, UiLanguage()));
    }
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
