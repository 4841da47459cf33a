#pragma once

#include <functional>
#include <string>

#include "text/text_table.h"

namespace zorvik {

// What `zorvik --progress [--player NAME] [--language LANGUAGE]` does: opens
// the parent's window on the player's record ("" is the default player) in
// `language` and runs until it is closed; its button "My pictures" calls
// openPictures. Needs the QApplication made first; returns the program's exit
// status.
int runProgressView(const std::string& player, Language language,
                    const std::function<void()>& openPictures);

}  // namespace zorvik
