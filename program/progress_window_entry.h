#pragma once

#include <functional>
#include <string>

#include "media_folder/media_places.h"
#include "text/text_table.h"

namespace zorvik {

// What `zorvik --progress [--player NAME] [--language LANGUAGE]` does: opens
// the parent's window on the player's record ("" is the default player) in
// `language` and runs until it is closed; its button "My pictures" calls
// openPictures, and the children's pictures come from `places`. While the
// grown-ups' lock is on, a grown-up answers its question first, and giving up
// ends the program with status 0. Needs the QApplication made first; returns
// the program's exit status.
int runProgressView(const std::string& player, Language language, const MediaPlaces& places,
                    const std::function<void()>& openPictures);

}  // namespace zorvik
