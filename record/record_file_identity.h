#pragma once

// Which file stands at a record's path: the path may come to hold another file
// when the record is removed and the game starts a new one.

#include <sys/types.h>

#include <filesystem>
#include <optional>

namespace zorvik {

struct RecordFileIdentity {
  dev_t device = 0;
  ino_t inode = 0;
  bool operator==(const RecordFileIdentity&) const = default;
};

// Nothing while there is no file, or only an empty one: SQLite makes a new
// record's file empty and writes its first page a moment later.
std::optional<RecordFileIdentity> recordFileIdentity(const std::filesystem::path& file);

}  // namespace zorvik
