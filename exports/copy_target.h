#pragma once

// Whether a copy of a record may be written where it is asked to go without a
// word: over nothing, over a copy of the same record (an older one, made
// fresh), or over a file that is no record; but not over a copy of another
// record, another child's from another machine perhaps.

#include <filesystem>
#include <optional>
#include <string>

namespace zorvik {

// True when `file` holds a copy of a record whose id is not `recordId`
// (nothing: the record has no file yet, so any copy is another's). A missing
// or empty file, one that is no record, or a copy from before records kept an
// id holds none. Reads the file without changing a byte of it.
bool holdsAnotherRecordsCopy(const std::filesystem::path& file,
                             const std::optional<std::string>& recordId);

}  // namespace zorvik
