#pragma once

// Files of a parent's folder written whole or not at all: the new bytes go to
// a temporary file beside the target, which is then renamed over it, so a
// failure on the way leaves the old file as it was.

#include <filesystem>
#include <string>
#include <string_view>

namespace zorvik {

// Writes the file, making its folders first; empty on success, otherwise why not.
std::string replaceFile(const std::filesystem::path& target, std::string_view bytes);

// Removes the files beside `kept` whose names differ from its name only in
// the case of their letters, such as 12.JPG beside 12.jpg.
void removeOtherSpellings(const std::filesystem::path& kept);

}  // namespace zorvik
