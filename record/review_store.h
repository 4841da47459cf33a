#pragma once

// The schedule of each fact in the record: read, saved, and judged afresh
// from the answers of a record that was written before it judged them so.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "learning/fact_review.h"
#include "record/sqlite_database.h"

namespace zorvik {

// The facts of `player` as kept in the record, every fact of the tables in
// order, those without a row not asked yet. Throws SqliteError for a row no
// run of answers leaves.
std::vector<FactReview> readReviews(SqliteDatabase& db, const std::string& player);
// One fact's row; a fact without one is not asked yet.
FactReview readReview(SqliteDatabase& db, const std::string& player, int factorA, int factorB);
void saveReview(SqliteDatabase& db, const std::string& player, const FactReview& fact);

// The facts of `player` judged afresh from the answers, against `limitMs`,
// without writing anything.
std::vector<FactReview> replayReviews(SqliteDatabase& db, const std::string& player,
                                      std::int64_t limitMs);
// Every player's facts judged afresh from the answers, each against the
// player's own limit, in place of the schedule kept so far.
void saveReplayedReviews(SqliteDatabase& db);

// The time limit of `player`: DefaultTimeLimitMs until one is set.
std::int64_t readTimeLimit(SqliteDatabase& db, const std::string& player);

}  // namespace zorvik
