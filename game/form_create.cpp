#include "game/form.h"

namespace zorvik {

// Prepares the first attempt of the table of 2 before the window is first shown:
// the whole board stands, no timer runs, no sound plays.
void TForm1::FormCreate() {
  for (int cell = FirstFrameCell; cell <= CellCount; ++cell) xpButton[cell].caption.clear();
  State.Pictures.startPool();
  State.Pictures.chooseFirst(platform_.random);
  LoadPicture(platform_.media.findPicture(State.Pictures.PictureNo));
  FillStartTable();
  ShuffleQuestionOrder(false);
  ShowQuestionAt(1);
  State.WrongCount = 0;
  State.RightCount = 0;
  State.QuestionPos = 1;
  State.Stage = 1;
}

}  // namespace zorvik
