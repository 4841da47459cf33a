#pragma once

#include <filesystem>
#include <vector>

namespace zorvik {

struct RecordFiles {
  std::vector<std::filesystem::path> records;  // every file named *.sqlite
  // Every file named *.sqlite.part: a copy a file manager or the game has not
  // finished writing, or one that was cut short. Never read.
  std::vector<std::filesystem::path> unfinished;
};

// The files of a class folder, in it and in its subfolders one level down,
// each list in the order of the paths. Anything else, such as a teacher's
// notes, is left alone. Throws std::filesystem::filesystem_error when the
// folder itself cannot be read.
RecordFiles recordFilesIn(const std::filesystem::path& folder);

}  // namespace zorvik
