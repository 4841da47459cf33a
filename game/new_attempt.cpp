// The Next/Return button: a new attempt resets the board and deals the 25 cells
// back in one by one, then lays a new picture under them.

#include "game/board.h"
#include "game/form.h"
#include "media/media_files.h"

namespace zorvik {
namespace {

constexpr int DealInterval = 50;
constexpr int DealSteps = CellCount + 1;  // the step after the last cell brings the picture

}  // namespace

// Taken only once the attempt has really ended: after nine right answers of a
// table (not while the reveal runs), or after a final with mistakes, and never
// while the closing blink still runs, whose last tick would hide a freshly dealt
// cell for good.
bool TForm1::pressIsTaken() const {
  if (Timer1.enabled()) return false;
  const bool tableEnded = Gauge2.maximum() == QuestionsPerTable &&
                          Gauge2.progress() == QuestionsPerTable && !Timer3.enabled();
  const bool finalFailed = Gauge2.progress() == QuestionsInFinal && Gauge1.progress() > 0;
  return tableEnded || finalFailed;
}

void TForm1::xpButton26Click() {
  if (pressIsTaken()) resetForNewAttempt();
}

void TForm1::resetForNewAttempt() {
  PlayCue(CueNewAttempt);
  State.DealStep = 0;
  for (int cell : {10, 12, 20, 21, 22, 14, 15, 16, 11, 23, 24, 25, 13, 18, 17, 19}) {
    xpButton[cell].visible = false;
  }
  restoreFrameGeometry();
  for (int cell = 10; cell <= CellCount; ++cell) xpButton[cell].captionColor = CellsAtRest[cell].captionColor;
  Timer4.setInterval(DealInterval);
  Timer4.setEnabled(true);
  Gauge1.setProgress(0);
  Gauge2.setProgress(0);
  State.RightCount = 0;
  State.WrongCount = 0;
  Label[6].caption = std::to_string(State.WrongCount);
  Label[7].caption = std::to_string(State.RightCount);
  Memo1.visible = false;
  if (State.Stage == FinalStage) {
    Gauge2.setMaximum(QuestionsInFinal);
    Gauge1.setMaximum(QuestionsInFinal);
  }
  FillStageTable(State.Stage);
  ShuffleQuestionOrder(true);
  ShowQuestionAt(1);
  State.WrongCount = 0;
  State.RightCount = 0;
  State.QuestionPos = 1;
}

// Gives the ring back the depth the reveal took, each cell measured from the
// board's edge it hugs.
void TForm1::restoreFrameGeometry() {
  for (int cell : LeftGroup) xpButton[cell].geometry.width = FrameDepth;
  for (int cell : TopGroup) xpButton[cell].geometry.height = FrameDepth;
  xpButton[11].geometry.width = FrameDepth;
  xpButton[11].geometry.left = xpButton[16].geometry.left + xpButton[16].geometry.width;
  for (int cell : {23, 24, 25, 13}) {
    xpButton[cell].geometry.width = FrameDepth;
    xpButton[cell].geometry.left = xpButton[11].geometry.left;
  }
  for (int cell : {18, 17, 19}) {
    xpButton[cell].geometry.height = FrameDepth;
    xpButton[cell].geometry.top = xpButton[13].geometry.top;
  }
}

void TForm1::Timer4Timer() {
  const bool wonFinal = Gauge1.progress() == 0 && Gauge2.progress() == QuestionsInFinal;
  if (wonFinal) {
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
