// The Next/Return button: a new attempt resets the board and deals the 25 cells
// back in one by one, then lays a new picture under them.

#include "game/board.h"
#include "game/form.h"

namespace zorvik {
namespace {

constexpr int DealInterval = 50;
constexpr int DealSteps = CellCount + 1;  // the step after the last cell brings the picture

}  // namespace

// Taken only once the attempt has really ended and its message waits: never
// while the reveal runs, and never while the closing blink still runs, whose
// last tick would hide a freshly dealt cell for good.
void TForm1::xpButton26Click() {
  if (phase() == Phase::WaitingForNext) resetForNewAttempt();
}

void TForm1::resetForNewAttempt() {
  PlayCue(platform_.media.findCue(Cue::CueNewAttempt));
  State.DealStep = 0;
  for (int cell = FirstFrameCell; cell <= CellCount; ++cell) {
    xpButton[cell].visible = false;
    xpButton[cell].geometry = CellsAtRest[cell].geometry;
    xpButton[cell].captionColor = CellsAtRest[cell].captionColor;
  }
  Timer4.setInterval(DealInterval);
  Timer4.setEnabled(true);
  Gauge1.setProgress(0);
  Gauge2.setProgress(0);
  State.RightCount = 0;
  State.WrongCount = 0;
  Label[WrongCountLabel].caption = "0";
  Label[RightCountLabel].caption = "0";
  Memo1.visible = false;
  if (State.Stage == FinalStage) {
    Gauge2.setMaximum(QuestionsInFinal);
    Gauge1.setMaximum(QuestionsInFinal);
  }
  if (practice_) {
    FillPracticeRound();
  } else {
    FillStageTable(State.Stage);
  }
  ShuffleQuestionOrder(true);
  ShowQuestionAt(1);
}

void TForm1::Timer4Timer() {
  if (phase() == Phase::Slideshow) {
    slideshowStep();
  } else {
    dealInStep();
  }
}

void TForm1::dealInStep() {
  const int step = ++State.DealStep;
  if (step >= 1 && step <= CellCount) {
    xpButton[DealOrder[step]].visible = true;
  } else if (step == DealSteps) {
    Timer4.setEnabled(false);
    ChooseNewPicture();
  }
}

}  // namespace zorvik
