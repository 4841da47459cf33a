#include "class_record/folder_stamp.h"

#include "class_record/record_files.h"

namespace zorvik {
namespace {

namespace fs = std::filesystem;

// A file that went away since the folder was listed stamps as empty and of no
// time, which the next stamp, without it, tells apart.
FileStamp stampOf(const fs::path& file) {
  std::error_code noSize, noTime;
  const std::uintmax_t size = fs::file_size(file, noSize);
  const fs::file_time_type modified = fs::last_write_time(file, noTime);
  if (noSize || noTime) return {file, 0, {}};
  return {file, size, modified};
}

}  // namespace

FolderStamp folderStamp(const fs::path& folder) {
  RecordFiles files;
  try {
    files = recordFilesIn(folder);
  } catch (const fs::filesystem_error&) {
    return std::nullopt;
  }
  std::vector<FileStamp> stamps;
  for (const auto* list : {&files.records, &files.unfinished}) {
    for (const fs::path& file : *list) stamps.push_back(stampOf(file));
  }
  return stamps;
}

}  // namespace zorvik
