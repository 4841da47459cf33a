// Laying pictures under the board and playing the sound cues. A missing file is
// skipped without a word and the picture or sound before it stays; the window
// shows and plays what the handler named once the handler is done.

#include "game/form.h"
#include "game/picture_numbers.h"

namespace zorvik {
namespace {}  // namespace

void TForm1::LoadPicture(std::optional<std::string> found) {
  if (found) Image1.load(std::move(*found));
}

void TForm1::PlayCue(std::optional<std::string> found) {
  if (found) MediaPlayer1.play(std::move(*found));
}

// The picture of a new attempt: the next one from the pool at the tables, the
// final picture in the final.
void TForm1::ChooseNewPicture() {
  if (State.Stage < FinalStage) {
    State.Pictures.chooseNext(platform_.random);
    LoadPicture(platform_.media.findPicture(State.Pictures.PictureNo));
  } else {
    LoadPicture(platform_.media.findPicture(FinalPictureNo));
  }
}

}  // namespace zorvik
