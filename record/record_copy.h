#pragma once

// A copy of the record to take along, written whole or not at all.

#include <filesystem>
#include <optional>
#include <string>

#include "record/sqlite_database.h"

namespace zorvik {

// Writes a consistent copy of `source` (none: an empty record) to `file`, of
// the schema this build writes, holding every player's answers or
// `onlyPlayer`'s alone. Throws SqliteError, or std::system_error when `file`
// cannot be written.
void writeRecordCopy(SqliteDatabase* source, const std::filesystem::path& file,
                     const std::optional<std::string>& onlyPlayer);

}  // namespace zorvik
