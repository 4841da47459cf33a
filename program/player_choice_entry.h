#pragma once

// Who plays when the game starts without --player, as the menu entry's
// actions start it: with no named child in the record the default player, with
// one that child, and with two or more the child picked in "Who is playing?".

#include <optional>
#include <string>

#include "media_folder/media_places.h"
#include "text/text_table.h"

namespace zorvik {

// The name to play under ("" the default player), or nothing when the
// picker was closed with no one picked and the program ends without playing.
// Reads the record and never makes its file. Needs the QApplication made
// first; the picker speaks `language`.
std::optional<std::string> whoIsPlaying(const MediaPlaces& places, Language language);

}  // namespace zorvik
