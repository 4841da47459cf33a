#pragma once

// The 40 pictures of the pack: 0..37 lie under the board, 38 is seen only in the
// final slideshow, 39 is the grand final.

#include <QImage>

#include "media_folder/media_pack_format.h"

namespace zorvik {

inline constexpr int PictureCount = 40;
inline constexpr int PictureSide = PackPictureSide;

// Throws std::out_of_range for a number outside 0..39.
QImage paintPicture(int number);

}  // namespace zorvik
