#pragma once

// The texts of the parent's pictures window in the game's three languages.
// "%1" stands for what is filled in where a text is shown.

#include <string>

#include "text/text_table.h"

namespace zorvik {

enum class PicturesText {
  WindowTitle,
  FolderNote,
  CaptionsIn,
  PictureNumber,
  Yours,
  TheGames,
  Melody,
  NoMelody,
  ReplacePicture,
  ReplaceMelody,
  PlayMelody,
  UseTheGames,
  Pictures,
  Sounds,
  NotChanged,
  OpenButton,
  UseTheGamesQuestion,
  UseTheGamesGoAhead,
  Cancel,
  Count,  // how many keys there are; stays last
};

// The entry of a key in a language, as UTF-8.
std::string picturesText(PicturesText key, Language language);

}  // namespace zorvik
