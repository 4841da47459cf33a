#pragma once

// A parent's photo made into a picture of the pack: the square from its
// middle, as large as the shorter side allows, scaled to the pack's side.

#include "media/jpeg_decoder.h"

namespace zorvik {

// `upright` is the picture as it is meant to be seen, with no side of 0.
DecodedImage centredSquare(const DecodedImage& upright, int side);

}  // namespace zorvik
