#include "record/schema.h"

#include <array>
#include <string>

#include "record/progress_record.h"
#include "record/record_queries.h"
#include "record/review_store.h"

namespace zorvik {
namespace {

void createSchemaVersion1(SqliteDatabase& db) { db.execute(record_queries::CreateSchemaVersion1); }

void createSchemaVersion2(SqliteDatabase& db) { db.execute(record_queries::CreateSchemaVersion2); }

// Each fact judged again by its first tries alone, from the answers already
// kept: none of them is lost, and a fact answered well before keeps its place.
void judgeFirstTries(SqliteDatabase& db) { saveReplayedReviews(db); }

// The step from version i to version i + 1. A later schema adds its step here
// and raises ProgressRecord::SchemaVersion.
constexpr std::array<void (*)(SqliteDatabase&), ProgressRecord::SchemaVersion> Steps = {
    createSchemaVersion1,
    createSchemaVersion2,
    judgeFirstTries,
};

NewerRecordError newerRecord(std::int64_t version) {
  return NewerRecordError("the record was written by a newer version of the game (version " +
                          std::to_string(version) + ")");
}

ForeignFileError foreignFile() {
  return ForeignFileError("the file holds a database that is not a progress record");
}

}  // namespace

void bringSchemaUpToDate(SqliteDatabase& db) {
  for (;;) {
    // IMMEDIATE: a second copy starting at the same moment waits here, then
    // finds the step already taken.
    db.execute("BEGIN IMMEDIATE");
    try {
      const std::int64_t version = db.queryNumber("PRAGMA user_version");
      if (version > ProgressRecord::SchemaVersion) {
        throw newerRecord(version);
      }
      if (version == ProgressRecord::SchemaVersion) {
        db.execute("COMMIT");
        return;
      }
      if (version < 0 ||
          (version == 0 && db.queryNumber("SELECT count(*) FROM sqlite_schema") != 0)) {
        throw foreignFile();
      }
      Steps[static_cast<std::size_t>(version)](db);
      db.execute(("PRAGMA user_version = " + std::to_string(version + 1)).c_str());
      db.execute("COMMIT");
    } catch (...) {
      sqlite3_exec(db.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
      throw;
    }
  }
}

void checkSchemaForReading(SqliteDatabase& db) {
  const std::int64_t version = db.queryNumber("PRAGMA user_version");
  if (version > ProgressRecord::SchemaVersion) throw newerRecord(version);
  if (version < ProgressRecord::OldestReadableVersion) throw foreignFile();
}

}  // namespace zorvik
