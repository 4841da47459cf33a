#pragma once

// The orientation a camera or phone noted in a picture's EXIF block, read
// with libexif.

#include <cstdint>
#include <span>

namespace zorvik {

// app1 is the content of a JPEG APP1 segment that starts with "Exif\0\0". The
// EXIF orientation, 1 to 8; 1 (upright) when the block has none or holds
// anything malformed.
int exifOrientation(std::span<const std::uint8_t> app1);

}  // namespace zorvik
