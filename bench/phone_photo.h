#pragma once

// A parent's own photo as a phone takes it: 12 Mpixel stored the way the
// sensor lies, 4000 x 3000, with an EXIF block saying orientation 6 (the
// phone was held upright, so the picture stands 3000 x 4000 once turned).
// Our own sample content at quality 90, about 2.5 bits a pixel, which is what
// such a photo weighs.

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/jpeg_writer.h"

namespace zorvik::bench {

inline constexpr int PhonePhotoWidth = 4000;
inline constexpr int PhonePhotoHeight = 3000;
inline constexpr int PhonePhotoOrientation = 6;

// Baseline or progressive.
std::vector<std::uint8_t> encodePhonePhoto(testing::JpegKind kind);

// "phone baseline 4000x3000 (EXIF 6)"
std::string phonePhotoDescription(testing::JpegKind kind);

}  // namespace zorvik::bench
