/*
 * Moves the schedule of facts between fact_reviews rows and FactReview values, and rebuilds it by
 * running kept answers through a FactJudge. Both readers use one range query and check a row's
 * counts before using them. Both rebuilds share one walk over sorted answers; one hands its facts
 * back, the other replaces the table. No function here opens a transaction, so a caller whose
 * writes must stand or fall together holds one around them.
 */
#include "record/review_store.h"

#include <algorithm>
#include <optional>

#include "learning/fact_judge.h"
#include "learning/facts.h"
#include "record/record_queries.h"
#include "text/reader_language.h"

namespace zorvik {
namespace {

FactReview reviewInRow(const SqliteStatement& row) {
  FactReview fact{.factorA = static_cast<int>(row.number(0)),
                  .factorB = static_cast<int>(row.number(1)),
                  .answers = row.number(2),
                  .lastAnsweredMs = row.number(3)};
  const std::int64_t tries = row.number(4);
  const std::int64_t rightBits = row.number(5);
  const std::int64_t box = row.number(9);
  const std::int64_t knownDays = row.number(11);
  // The upper bound on tries is tested before the shift, so the shift stays small. With 2 tries
  // the bits must be below 4: a value of 5 is refused, because bit 2 would speak of a third try.
  // The counts stay in 64 bits until here, so narrowing them afterwards changes nothing.
  if (tries < 1 || tries > TriesJudged || tries > fact.answers || rightBits < 0 ||
      rightBits >= (std::int64_t{1} << tries) || box < 0 || box > LastBox || knownDays < 0 ||
      knownDays > fact.answers) {
    throw SqliteError(SQLITE_CORRUPT,
                      readerText(inCatalogue("Record", "the schedule of %1 x %2 is damaged"),
                                 {std::to_string(fact.factorA), std::to_string(fact.factorB)}));
  }
  fact.tries = static_cast<int>(tries);
  // Bit i and column 6 + i describe the same try: 3 tries with bits 5 are right, wrong, right.
  for (int i = 0; i < fact.tries; ++i) {
    fact.latest[static_cast<std::size_t>(i)] = {((rightBits >> i) & 1) != 0, row.number(6 + i)};
  }
  fact.box = static_cast<int>(box);
  fact.dueDay = row.number(10);
  fact.knownDays = static_cast<int>(knownDays);
  fact.lastKnownDay = row.number(12);
  return fact;
}

// Walks answers ordered by player, then as they were given, handing on each
// player's facts once his answers are all judged.
void replay(SqliteStatement& answers,
            const std::function<std::int64_t(const std::string&)>& limitOf,
            const std::function<void(const std::string&, const FactJudge&)>& done) {
  std::string player;
  std::optional<FactJudge> judge;
  while (answers.step()) {
    std::string rowPlayer = answers.text(0);
    // The first row may belong to the player with the empty name, which equals the initial
    // `player`, so the missing judge has to be tested too. Rows not grouped by player would hand
    // on one player's facts in pieces.
    if (!judge || rowPlayer != player) {
      if (judge) done(player, *judge);
      player = std::move(rowPlayer);
      judge.emplace(limitOf(player));
    }
    judge->add({.factorA = static_cast<int>(answers.number(1)),
                .factorB = static_cast<int>(answers.number(2)),
                .right = answers.number(3) != 0,
                .answerMs = answers.number(4),
                .answeredAtMs = answers.number(5)});
  }
  // No later row announces the end of the last player. Without answers there is no judge, and
  // `done` is not called.
  if (judge) done(player, *judge);
}

}  // namespace

std::vector<FactReview> readReviews(SqliteDatabase& db, const std::string& player) {
  // Starting from the full list leaves facts without a row as not asked, and placing by factIndex
  // makes row order irrelevant.
  std::vector<FactReview> facts = unaskedReviews();
  SqliteStatement rows(db, record_queries::FactReviews);
  rows.bind(1, player);
  rows.bind(2, FirstTable);
  rows.bind(3, LastTable);
  rows.bind(4, 1);
  rows.bind(5, FactorsPerTable);
  while (rows.step()) {
    const FactReview fact = reviewInRow(rows);
    // A damaged file's index can hand over a row outside the range asked for.
    if (!isTableFact(fact.factorA, fact.factorB)) continue;
    facts[factIndex(fact.factorA, fact.factorB)] = fact;
  }
  return facts;
}

FactReview readReview(SqliteDatabase& db, const std::string& player, int factorA, int factorB) {
  SqliteStatement row(db, record_queries::FactReviews);
  row.bind(1, player);
  // Equal ends narrow each range to a single factor.
  row.bind(2, factorA);
  row.bind(3, factorA);
  row.bind(4, factorB);
  row.bind(5, factorB);
  if (!row.step()) return {.factorA = factorA, .factorB = factorB};
  return reviewInRow(row);
}

// Replaces the row with the same player and factors. The fact needs at least one try, or
// reviewInRow refuses the row later.
void saveReview(SqliteDatabase& db, const std::string& player, const FactReview& fact) {
  SqliteStatement row(db, record_queries::SaveFactReview);
  std::int64_t rightBits = 0;
  for (int i = 0; i < fact.tries; ++i) {
    if (fact.latest[static_cast<std::size_t>(i)].right) rightBits |= std::int64_t{1} << i;
  }
  row.bind(1, player);
  row.bind(2, fact.factorA);
  row.bind(3, fact.factorB);
  row.bind(4, fact.answers);
  row.bind(5, fact.lastAnsweredMs);
  row.bind(6, fact.tries);
  row.bind(7, rightBits);
  // Unused tries are written too, since the columns are NOT NULL. They fill parameters 8 to 10,
  // just before the box at 11, so TriesJudged is tied to the table's three columns.
  for (int i = 0; i < TriesJudged; ++i) {
    row.bind(8 + i, fact.latest[static_cast<std::size_t>(i)].answerMs);
  }
  row.bind(11, fact.box);
  row.bind(12, fact.dueDay);
  row.bind(13, fact.knownDays);
  row.bind(14, fact.lastKnownDay);
  row.step();
}

std::vector<FactReview> replayReviews(SqliteDatabase& db, const std::string& player,
                                      std::int64_t limitMs) {
  // Stays the result when the player has no answers.
  std::vector<FactReview> facts = unaskedReviews();
  SqliteStatement answers(db, record_queries::AnswersOfPlayerInOrder);
  answers.bind(1, player);
  replay(
      answers, [&](const std::string&) { return limitMs; },
      [&](const std::string&, const FactJudge& judge) { facts = judge.reviews(); });
  return facts;
}

void saveReplayedReviews(SqliteDatabase& db) {
  // Clearing first also removes rows of facts that no kept answer supports.
  db.execute(record_queries::ForgetEveryReview);
  SqliteStatement answers(db, record_queries::AnswersInOrder);
  replay(
      answers, [&](const std::string& player) { return readTimeLimit(db, player); },
      [&](const std::string& player, const FactJudge& judge) {
        for (const FactReview& fact : judge.reviews()) {
          // A missing row means not asked yet; one with 0 answers would fail the check in
          // reviewInRow.
          if (fact.answers > 0) saveReview(db, player, fact);
        }
      });
}

std::int64_t readTimeLimit(SqliteDatabase& db, const std::string& player) {
  SqliteStatement row(db, record_queries::TimeLimit);
  row.bind(1, player);
  if (!row.step()) return DefaultTimeLimitMs;
  const std::int64_t limit = row.number(0);
  // A stored limit that is not among the choices counts as unset.
  const bool known =
      std::find(TimeLimitChoices.begin(), TimeLimitChoices.end(), limit) != TimeLimitChoices.end();
  return known ? limit : DefaultTimeLimitMs;
}

}  // namespace zorvik
