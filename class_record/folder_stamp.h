#pragma once

// What a class folder's files look like at a glance, cheap enough to take
// every couple of seconds: a copy that arrives, is replaced or goes away, and
// one still being written, changes it.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace zorvik {

struct FileStamp {
  std::filesystem::path file;
  std::uintmax_t size = 0;
  std::filesystem::file_time_type modified;

  bool operator==(const FileStamp&) const = default;
};

// The stamps of the files recordFilesIn finds, the unfinished copies among
// them; nothing while the folder itself cannot be read.
using FolderStamp = std::optional<std::vector<FileStamp>>;
FolderStamp folderStamp(const std::filesystem::path& folder);

}  // namespace zorvik
