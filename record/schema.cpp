#include "record/schema.h"

#include <array>
#include <cstdio>
#include <random>
#include <string>

#include "record/player_store.h"
#include "record/progress_record.h"
#include "record/record_queries.h"
#include "record/review_store.h"
#include "text/reader_language.h"

namespace zorvik {
namespace {

// Six hex digits: two records of one class share an id about once in a
// hundred thousand classes.
std::string newRecordId() {
  std::random_device entropy;
  char id[7];
  std::snprintf(id, sizeof id, "%06x", static_cast<unsigned>(entropy() & 0xFFFFFF));
  return id;
}

void createSchemaVersion1(SqliteDatabase& db) { db.execute(record_queries::CreateSchemaVersion1); }

void createSchemaVersion2(SqliteDatabase& db) { db.execute(record_queries::CreateSchemaVersion2); }

// Each fact judged again by its first tries alone, from the answers already
// kept: none of them is lost, and a fact answered well before keeps its place.
void judgeFirstTries(SqliteDatabase& db) { saveReplayedReviews(db); }

// Copies of one record taken on several days carry one id; the copies of two
// records, from two machines or two accounts, carry two.
void giveTheRecordAnId(SqliteDatabase& db) {
  db.execute(record_queries::CreateRecordIdentity);
  SqliteStatement id(db, record_queries::SetRecordId);
  id.bind(1, newRecordId());
  id.step();
}

// The step from version i to version i + 1. A later schema adds its step here
// and raises ProgressRecord::SchemaVersion.
constexpr std::array<void (*)(SqliteDatabase&), ProgressRecord::SchemaVersion> Steps = {
    createSchemaVersion1, createSchemaVersion2, judgeFirstTries, giveTheRecordAnId, keepTheChildren,
};

NewerRecordError newerRecord(std::int64_t version) {
  return NewerRecordError(readerText(
      inCatalogue("Record", "the record was written by a newer version of the game (version %1)"),
      {std::to_string(version)}));
}

ForeignFileError foreignFile() {
  return ForeignFileError(
      readerText(inCatalogue("Record", "the file holds a database that is not a progress record")));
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
