#pragma once

// Files of a parent's folder written whole or not at all, as every file of a
// user's is (progress/whole_file.h): a failure on the way leaves the old file
// as it was.

#include <filesystem>
#include <string>
#include <string_view>

namespace zorvik {

// Writes the file, making its folders first, and then removes the files beside
// it whose names differ from its name only in the case of their letters, such
// as 12.JPG beside 12.jpg; empty on success, otherwise why not.
std::string replaceFile(const std::filesystem::path& target, std::string_view bytes);

}  // namespace zorvik
