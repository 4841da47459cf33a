#pragma once

// The 40 pictures of the pack: 0..37 lie under the board, 38 is seen only in the
// final slideshow, 39 is the grand final.

#include <QImage>

namespace zorvik {

inline constexpr int PictureCount = 40;
// Square and twice the size the game shows, so they stay crisp on a HiDPI screen.
inline constexpr int PictureSide = 640;

// Throws std::out_of_range for a number outside 0..39.
QImage paintPicture(int number);

}  // namespace zorvik
