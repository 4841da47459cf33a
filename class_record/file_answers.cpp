/*
 * Reads one record file into its players' answers in two steps: first checks on the file and its
 * -wal that refuse a copy cut short or one with answers left beside it, then one pass over the
 * answer rows, grouped by player. Only when the rows are grouped are the time limits and the
 * record's id looked up, the id once for all players of the file.
 */
#include "class_record/file_answers.h"

#include <map>
#include <optional>

#include "class_record/cut_short_file.h"
#include "learning/facts.h"
#include "record/record_id.h"
#include "record/record_queries.h"
#include "record/review_store.h"
#include "record/schema.h"
#include "record/sqlite_database.h"
#include "text/reader_language.h"

namespace zorvik {
namespace {

// Nothing for a file that is not there.
std::optional<std::uintmax_t> sizeOf(const std::filesystem::path& file) {
  std::error_code missing;
  const std::uintmax_t size = std::filesystem::file_size(file, missing);
  if (missing) return std::nullopt;
  return size;
}

}  // namespace

std::vector<PlayerAnswers> readFileAnswers(const std::filesystem::path& file) {
  // A missing file has no size, which does not compare equal to 0, so it goes on to the steps
  // below rather than passing for an empty record.
  if (sizeOf(file) == 0U) return {};
  if (isCutShort(file)) {
    throw UnfinishedCopyError(
        readerText(inCatalogue("ClassRecord",
                               "the file is shorter than the record it holds: it "
                               "is still being copied, or its copy was cut short")));
  }
  if (sizeOf(file.string() + "-wal").value_or(0) > 0) {
    throw AnswersLeftInWalError(
        readerText(inCatalogue("ClassRecord",
                               "answers of this record are still in its -wal file beside it, "
                               "which a copy does not carry; take a proper copy on the "
                               "child's machine with zorvik --export-record")));
  }
  SqliteDatabase db(file, SqliteDatabase::Access::Unchanging);
  checkSchemaForReading(db);
  // A record below version 2 is not asked for a time limit; its players get the default.
  const bool keepsSettings = db.queryNumber("PRAGMA user_version") >= 2;
  std::map<std::string, std::vector<ClassAnswer>> byPlayer;
  SqliteStatement rows(db, record_queries::EveryAnswer);
  while (rows.step()) {
    const std::int64_t a = rows.number(2);
    const std::int64_t b = rows.number(3);
    // Runs before byPlayer is touched, so a player with nothing but facts outside the tables gets
    // no entry.
    if (!isTableFact(a, b)) continue;
    byPlayer[rows.text(0)].push_back({.answeredAtMs = rows.number(1),
                                      .factorA = static_cast<int>(a),
                                      .factorB = static_cast<int>(b),
                                      .answer = static_cast<int>(rows.number(4)),
                                      .right = rows.number(5) != 0,
                                      .answerMs = rows.number(6)});
  }
  const std::optional<std::string> recordId =
      byPlayer.empty() ? std::nullopt : recordIdInFile(file);
  std::vector<PlayerAnswers> players;
  for (auto& [player, answers] : byPlayer) {
    const std::int64_t limitMs = keepsSettings ? readTimeLimit(db, player) : DefaultTimeLimitMs;
    players.push_back({player, std::move(answers), limitMs, recordId});
  }
  return players;
}

}  // namespace zorvik
