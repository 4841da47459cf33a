#pragma once

#include <filesystem>
#include <vector>

namespace zorvik {

// The record files of a class folder: every file named *.sqlite in it and in
// its subfolders one level down, in the order of their paths. Anything else,
// such as a teacher's notes, is left alone. Throws
// std::filesystem::filesystem_error when the folder itself cannot be read.
std::vector<std::filesystem::path> recordFilesIn(const std::filesystem::path& folder);

}  // namespace zorvik
