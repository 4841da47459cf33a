#pragma once

// Caption files as the game reads them: a line a picture, windows-1251, CR LF.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/picture_numbers.h"

namespace zorvik {

inline constexpr int CaptionLineCount = PictureFileCount;

// The lines of a caption file as UTF-8, no more than CaptionLineCount; none
// when there is no file or it cannot be read.
std::vector<std::string> captionLinesIn(const std::optional<std::string>& file);

// The whole file: CaptionLineCount lines, those missing empty.
std::string captionFileBytes(const std::vector<std::string>& lines);

// Why a text cannot be a line of a caption file; empty when it can.
std::string whyNotACaption(std::string_view utf8);

}  // namespace zorvik
