#pragma once

// The media pack on disk: the folders, every file name, and the one list of
// the files a full pack holds. The generator writes this list, the install
// and the package check take it from the generator, and the game looks its
// files up by these names.

#include <string>
#include <vector>

#include "game/picture_numbers.h"
#include "game/ports.h"
#include "text/text_table.h"

namespace zorvik {

std::string picturePath(int pictureNo);
std::string melodyPath(int pictureNo);
std::string cuePath(Cue cue);
std::string captionFilePath(Language language);

// Every file of a full pack, as relative media paths.
std::vector<std::string> mediaPackFiles();

}  // namespace zorvik
