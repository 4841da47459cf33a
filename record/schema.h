#pragma once

#include "record/sqlite_database.h"

namespace zorvik {

// The file holds something that is not a record of this game.
class ForeignFileError : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A record written by a later version of the game, which this one must not touch.
class NewerRecordError : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Brings a record up to the schema this build writes, one step per version,
// each in its own transaction. A new, empty file gets the whole schema.
void bringSchemaUpToDate(SqliteDatabase& db);

// Throws NewerRecordError or ForeignFileError unless the file holds a record
// of a schema this build reads, from the oldest it can read up to the one it
// writes; writes nothing.
void checkSchemaForReading(SqliteDatabase& db);

}  // namespace zorvik
