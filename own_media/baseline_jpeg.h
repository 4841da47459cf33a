#pragma once

// Pictures written as the pack's are: baseline JPEG, which every decoder reads.

#include <string>

#include "media/jpeg_decoder.h"

namespace zorvik {

// The whole file of an RGBX picture.
std::string baselineJpeg(const DecodedImage& picture);

}  // namespace zorvik
