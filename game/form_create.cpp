#include "game/form.h"
#include "media/media_files.h"

namespace zorvik {

// Prepares the first attempt of the table of 2 before the window is first shown:
// the whole board stands, no timer runs, no sound plays.
void TForm1::FormCreate() {
  State.LanguageClicks = 0;
  State.SlideNo = 0;
  for (int cell : {10, 11, 15, 16, 14, 20, 23, 21, 24, 22, 25, 12, 18, 17, 19, 13}) {
    xpButton[cell].caption.clear();
  }
  State.Pictures.startPool();
  State.Pictures.chooseFirst(platform_.random);
  LoadPicture(picturePath(State.Pictures.PictureName));
  FillStartTable();
  ShuffleQuestionOrder(false);
  ShowQuestionAt(1);
  State.WrongCount = 0;
  State.RightCount = 0;
  State.QuestionPos = 1;
  State.Stage = 1;
}

}  // namespace zorvik
