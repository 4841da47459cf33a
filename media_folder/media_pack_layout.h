#pragma once

// The media pack on disk: the folders, every file name, and the one list of
// the files a full pack holds. The generator writes this list, the install
// and the package check take it from the generator, and the game looks its
// files up by these names.

#include <string>
#include <vector>

#include "game/ports.h"
#include "text/text_table.h"

namespace zorvik {

inline constexpr int PackPictureCount = 40;  // 0.jpg .. 39.jpg: the pool, a slide, the final picture
inline constexpr int PackMelodyCount = 38;  // 0.wav .. 37.wav: one for each pool picture

std::string picturePath(int pictureNo);
std::string melodyPath(int pictureNo);
std::string cuePath(Cue cue);
std::string captionFilePath(Language language);

// Every file of a full pack, as relative media paths.
std::vector<std::string> mediaPackFiles();

}  // namespace zorvik
