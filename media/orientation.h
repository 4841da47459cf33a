#pragma once

// Turning a decoded picture upright. Cameras and phones store the picture as
// the sensor saw it and note in EXIF how to turn it for viewing; the values
// are those of the EXIF orientation tag:
//
//   1 upright          2 mirrored left to right   3 upside down    4 mirrored top to bottom
//   5 mirrored along the diagonal from the top left (rows become columns)
//   6 turned a quarter clockwise to stand upright     7 mirrored along the other diagonal
//   8 turned a quarter anticlockwise to stand upright
//
// Anything else counts as upright.

#include "media/jpeg_decoder.h"

namespace zorvik {

// Whether the picture stands upright with width and height swapped (5 to 8).
bool turnsOnItsSide(int orientation);

// The picture as it is meant to be seen.
DecodedImage turnUpright(DecodedImage stored, int orientation);

}  // namespace zorvik
