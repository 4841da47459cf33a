#pragma once

// The slideshow captions of our own pictures: caption n describes n.jpg.

#include <array>
#include <string_view>

namespace zorvik {

inline constexpr int CaptionedPictureCount = 40;

struct PictureCaption {
  std::string_view ukrainian;  // UTF-8
  std::string_view russian;    // UTF-8
  std::string_view english;    // ASCII
};

const std::array<PictureCaption, CaptionedPictureCount>& pictureCaptions();

}  // namespace zorvik
