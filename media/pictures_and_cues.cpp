// Laying pictures under the board and playing the sound cues. A missing file is
// skipped without a word; one that cannot be decoded or played is skipped the
// same way by the player or picture box, so the handler always goes on.

#include "game/form.h"
#include "media/media_files.h"

namespace zorvik {

void TForm1::LoadPicture(const std::string& mediaPath) {
  if (auto found = platform_.files.find(mediaPath)) platform_.pictures.load(*found);
}

void TForm1::PlayCue(const std::string& mediaPath) {
  if (auto found = platform_.files.find(mediaPath)) platform_.sounds.play(*found);
}

// The picture of a new attempt: the next one from the pool at the tables, the
// final picture in the final.
void TForm1::ChooseNewPicture() {
  if (State.Stage < FinalStage) {
    State.Pictures.chooseNext(platform_.random);
    LoadPicture(picturePath(State.Pictures.PictureName));
  } else {
    LoadPicture(FinalPicture);
  }
}

}  // namespace zorvik
