/*
 * Checks the schema for the id table before asking for the id, and turns an SqliteError into
 * nothing.
 */
#include "record/record_id.h"

#include "record/record_queries.h"
#include "record/sqlite_database.h"

namespace zorvik {

std::optional<std::string> recordIdInFile(const std::filesystem::path& file) {
  std::error_code missing;
  // On failure file_size returns its largest value, not 0, hence the separate test.
  if (std::filesystem::file_size(file, missing) == 0 || missing) return std::nullopt;
  try {
    SqliteDatabase db(file, SqliteDatabase::Access::Unchanging);
    if (db.queryNumber("SELECT count(*) FROM sqlite_schema WHERE name = 'record_identity'") == 0) {
      return std::nullopt;
    }
    return db.queryText(record_queries::RecordId);
  } catch (const SqliteError&) {
    return std::nullopt;
  }
}

}  // namespace zorvik
