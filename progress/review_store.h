#pragma once

// The schedule of each fact in the record: read, saved, and replayed from the
// answers of a record that was written before it kept one.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "progress/fact_review.h"
#include "progress/sqlite_database.h"

namespace zorvik {

// The facts of `player` as kept in the record, every fact of the tables in
// order, those without a row not asked yet. Throws SqliteError for a row no
// run of answers leaves.
std::vector<FactReview> readReviews(SqliteDatabase& db, const std::string& player);
// One fact's row; a fact without one is not asked yet.
FactReview readReview(SqliteDatabase& db, const std::string& player, int factorA, int factorB);
void saveReview(SqliteDatabase& db, const std::string& player, const FactReview& fact);

// The facts of `player` replayed from the answers, with the default limit,
// without writing anything.
std::vector<FactReview> replayReviews(SqliteDatabase& db, const std::string& player);
// The schema step that starts the schedule: every player's facts replayed
// from the answers and saved.
void saveReplayedReviews(SqliteDatabase& db);

// The time limit of `player`: DefaultTimeLimitMs until one is set.
std::int64_t readTimeLimit(SqliteDatabase& db, const std::string& player);

}  // namespace zorvik
