#include "record/progress_record.h"

#include <algorithm>
#include <numeric>
#include <system_error>

#include "learning/local_day.h"
#include "record/damaged_file.h"
#include "record/record_copy.h"
#include "record/record_queries.h"
#include "record/review_store.h"
#include "record/schema.h"
#include "text/reader_language.h"
#include "user_folders/whole_file.h"

namespace zorvik {
namespace {

// Long enough for another copy's one-answer transaction, short enough that a
// copy that holds the file for good does not keep answers waiting.
constexpr int BusyTimeoutMs = 2000;

// What a record passes before anything is written to it: SQLite's own check,
// then the schema this build writes. Before anything is written: a file that
// is not ours must be moved aside exactly as it was.
void checkForWriting(SqliteDatabase& db) {
  const std::string check = db.queryText("PRAGMA quick_check");
  if (check != "ok") {
    throw SqliteError(SQLITE_CORRUPT,
                      readerText(inCatalogue("Record", "the record fails its check: %1"), {check}));
  }
  bringSchemaUpToDate(db);
}

std::unique_ptr<SqliteDatabase> openChecked(const std::filesystem::path& file) {
  auto db = std::make_unique<SqliteDatabase>(file, SqliteDatabase::Access::ReadWriteCreate);
  sqlite3_busy_timeout(db->handle(), BusyTimeoutMs);
  checkForWriting(*db);
  if (db->queryText("PRAGMA journal_mode = WAL") != "wal") {
    throw SqliteError(SQLITE_CANTOPEN,
                      readerText(inCatalogue("Record", "the record cannot be kept in WAL mode")));
  }
  // FULL: an answer that is committed survives the loss of power as well.
  db->execute("PRAGMA synchronous = FULL");
  return db;
}

bool isDamage(const SqliteError& error) {
  return error.code() == SQLITE_NOTADB || error.code() == SQLITE_CORRUPT;
}

// How many of a fact's latest answers its totals keep the rightness of, in
// recent_bits.
constexpr int RecentAnswers = 5;

// Totals that no run of answers adds up to: the file was damaged.
bool totalsCannotBe(std::int64_t answers, std::int64_t right, std::int64_t recentAnswers,
                    std::int64_t recentBits) {
  return answers < 1 || right < 0 || right > answers || recentAnswers < 0 ||
         recentAnswers > std::min<std::int64_t>(answers, RecentAnswers) || recentBits < 0 ||
         recentBits >= (std::int64_t{1} << recentAnswers);
}

// The player's answer before one given at `atMs` and being added, if there
// is one.
std::optional<FactAnswer> answerBefore(SqliteDatabase& db, const std::string& player,
                                       std::int64_t atMs) {
  SqliteStatement row(db, record_queries::AnswerBefore);
  row.bind(1, player);
  row.bind(2, atMs);
  if (!row.step()) return std::nullopt;
  return FactAnswer{.factorA = static_cast<int>(row.number(0)),
                    .factorB = static_cast<int>(row.number(1)),
                    .right = row.number(2) != 0,
                    .answerMs = row.number(3),
                    .answeredAtMs = row.number(4)};
}

class ReadTransaction {
 public:
  explicit ReadTransaction(SqliteDatabase& db) : db_(db) { db_.execute("BEGIN"); }
  ~ReadTransaction() { sqlite3_exec(db_.handle(), "COMMIT", nullptr, nullptr, nullptr); }
  ReadTransaction(const ReadTransaction&) = delete;
  ReadTransaction& operator=(const ReadTransaction&) = delete;

 private:
  SqliteDatabase& db_;
};

}  // namespace

ProgressRecord::ProgressRecord(std::unique_ptr<SqliteDatabase> db, std::string player)
    : db_(std::move(db)), player_(std::move(player)) {}

std::unique_ptr<ProgressRecord> ProgressRecord::openForWriting(const std::filesystem::path& file,
                                                               std::string player,
                                                               const Note& note) {
  std::filesystem::create_directories(file.parent_path());
  std::unique_ptr<SqliteDatabase> db;
  try {
    db = openChecked(file);
  } catch (const SqliteError& error) {
    if (!isDamage(error)) throw;
    note(moveDamagedAside(file, error.what()));
    db = openChecked(file);
  } catch (const ForeignFileError& error) {
    note(moveDamagedAside(file, error.what()));
    db = openChecked(file);
  }
  std::unique_ptr<ProgressRecord> record(new ProgressRecord(std::move(db), ""));
  record->recordFile_ = file;
  if (!player.empty()) record->playAsChild(player);
  return record;
}

std::unique_ptr<ProgressRecord> ProgressRecord::openForReading(const std::filesystem::path& file,
                                                               std::string player) {
  std::unique_ptr<ProgressRecord> record(new ProgressRecord(nullptr, std::move(player)));
  record->file_ = file;
  record->recordFile_ = file;
  // An empty file is a record the game has only just begun: no answers yet.
  if (recordFileIdentity(file)) record->openFile();
  // A name in another case is the child's: the answers are under the
  // record's spelling. A name no child has reads as a player without answers.
  if (const std::optional<std::string> child = record->findPlayer(record->player_)) {
    record->player_ = *child;
  }
  return record;
}

void ProgressRecord::openFile() {
  // Before the file is opened: one replaced in between is then seen as
  // replaced on the next look.
  const std::optional<RecordFileIdentity> identity = recordFileIdentity(file_);
  // Read and write: forgetting and the time limit write, and a reader of a
  // WAL file needs its shared memory. The file is never made here.
  auto db = std::make_unique<SqliteDatabase>(file_, SqliteDatabase::Access::ReadWrite);
  sqlite3_busy_timeout(db->handle(), BusyTimeoutMs);
  checkSchemaForReading(*db);
  dataVersion_ = db->queryNumber("PRAGMA data_version");
  db_ = std::move(db);
  identity_ = identity;
}

bool ProgressRecord::changedOnDisk() {
  if (file_.empty()) return false;
  const std::optional<RecordFileIdentity> there = recordFileIdentity(file_);
  if (there != identity_) {
    db_.reset();
    identity_.reset();
    if (there) openFile();
    return true;
  }
  if (!db_) return false;
  // Another connection's commit changes it; this one's own do not.
  const std::int64_t version = db_->queryNumber("PRAGMA data_version");
  const bool changed = version != dataVersion_;
  dataVersion_ = version;
  return changed;
}

std::unique_ptr<ProgressRecord> ProgressRecord::openCopyForWriting(std::string_view bytes,
                                                                   std::string player) {
  std::unique_ptr<SqliteDatabase> db = SqliteDatabase::inMemory(bytes);
  checkForWriting(*db);
  return std::unique_ptr<ProgressRecord>(new ProgressRecord(std::move(db), std::move(player)));
}

std::unique_ptr<ProgressRecord> ProgressRecord::openCopyForReading(std::string_view bytes,
                                                                   std::string player) {
  std::unique_ptr<SqliteDatabase> db = SqliteDatabase::inMemory(bytes);
  checkSchemaForReading(*db);
  return std::unique_ptr<ProgressRecord>(new ProgressRecord(std::move(db), std::move(player)));
}

void ProgressRecord::add(const RecordedAnswer& answer) {
  const JudgedAnswer& judged = answer.judged;
  db_->execute("BEGIN IMMEDIATE");
  try {
    const std::optional<FactAnswer> previous = answerBefore(*db_, player_, answer.answeredAtMs);
    SqliteStatement row(*db_, record_queries::AddAnswer);
    row.bind(1, player_);
    row.bind(2, answer.answeredAtMs);
    row.bind(3, judged.stage);
    row.bind(4, judged.factorA);
    row.bind(5, judged.factorB);
    row.bind(6, judged.answer);
    row.bind(7, judged.right ? 1 : 0);
    row.bind(8, judged.answerMs);
    row.step();
    SqliteStatement totals(*db_, record_queries::CountAnswer);
    totals.bind(1, player_);
    totals.bind(2, judged.factorA);
    totals.bind(3, judged.factorB);
    totals.bind(4, judged.right ? 1 : 0);
    totals.bind(5, answer.answeredAtMs);
    totals.step();
    const FactAnswer judging{.factorA = judged.factorA,
                             .factorB = judged.factorB,
                             .right = judged.right,
                             .answerMs = judged.answerMs,
                             .answeredAtMs = answer.answeredAtMs};
    saveReview(*db_, player_,
               afterAnswer(readReview(*db_, player_, judged.factorA, judged.factorB), judging,
                           previous ? &*previous : nullptr, localDayNumber(answer.answeredAtMs),
                           readTimeLimit(*db_, player_)));
    db_->execute("COMMIT");
  } catch (...) {
    sqlite3_exec(db_->handle(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

std::vector<FactSummary> ProgressRecord::facts() {
  std::vector<FactSummary> facts = unaskedFacts();
  if (!db_) return facts;

  const ReadTransaction snapshot(*db_);
  SqliteStatement totals(*db_, record_queries::FactTotals);
  totals.bind(1, player_);
  SqliteStatement middle(*db_, record_queries::MiddleAnswerTimes);
  while (totals.step()) {
    const std::int64_t a = totals.number(0);
    const std::int64_t b = totals.number(1);
    if (!isTableFact(a, b)) continue;
    FactSummary& fact = facts[factIndex(a, b)];
    fact.answers = totals.number(2);
    fact.right = totals.number(3);
    fact.lastAnsweredMs = totals.number(4);
    if (totalsCannotBe(fact.answers, fact.right, totals.number(5), totals.number(6))) {
      throw SqliteError(SQLITE_CORRUPT,
                        readerText(inCatalogue("Record", "the totals of %1 x %2 are damaged"),
                                   {std::to_string(a), std::to_string(b)}));
    }

    // An even count has two middle times; the median is their mean, rounded down.
    middle.reset();
    middle.bind(1, player_);
    middle.bind(2, a);
    middle.bind(3, b);
    middle.bind(4, 2 - fact.answers % 2);
    middle.bind(5, (fact.answers - 1) / 2);
    if (middle.step()) {
      const std::int64_t lower = middle.number(0);
      fact.medianAnswerMs = middle.step() ? std::midpoint(lower, middle.number(0)) : lower;
    }
  }
  return facts;
}

std::vector<DayCount> ProgressRecord::answersPerDay(std::int64_t fromMs, std::int64_t toMs) {
  std::vector<DayCount> days;
  if (!db_) return days;
  const ReadTransaction snapshot(*db_);
  SqliteStatement times(*db_, record_queries::AnswerTimesBetween);
  times.bind(1, player_);
  times.bind(2, localDayStart(fromMs));
  times.bind(3, nextDayStart(localDayStart(toMs)));
  std::int64_t dayEnd = 0;
  while (times.step()) {
    const std::int64_t at = times.number(0);
    if (days.empty() || at >= dayEnd) {
      days.push_back({localDayStart(at), 0});
      dayEnd = nextDayStart(days.back().dayStartMs);
    }
    ++days.back().answers;
  }
  return days;
}

void ProgressRecord::forget() {
  if (!db_) return;
  db_->execute("BEGIN IMMEDIATE");
  try {
    std::vector<const char*> forgetting = {record_queries::ForgetAnswers,
                                           record_queries::ForgetTotals};
    if (schemaVersion() >= 2) forgetting.push_back(record_queries::ForgetReviews);
    for (const char* sql : forgetting) {
      SqliteStatement statement(*db_, sql);
      statement.bind(1, player_);
      statement.step();
    }
    db_->execute("COMMIT");
  } catch (...) {
    sqlite3_exec(db_->handle(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void ProgressRecord::saveCopy(const std::filesystem::path& file, CopyOf which) {
  writeRecordCopy(db_.get(), file,
                  which == CopyOf::ThisPlayer ? std::optional(player_) : std::nullopt);
}

std::int64_t ProgressRecord::schemaVersion() { return db_->queryNumber("PRAGMA user_version"); }

std::vector<FactReview> ProgressRecord::reviews() {
  if (!db_) return unaskedReviews();
  const ReadTransaction snapshot(*db_);
  if (schemaVersion() == SchemaVersion) return readReviews(*db_, player_);
  return replayReviews(*db_, player_, timeLimitMs());
}

// The settings came with the second schema.
std::int64_t ProgressRecord::timeLimitMs() {
  if (!db_ || schemaVersion() < 2) return DefaultTimeLimitMs;
  return readTimeLimit(*db_, player_);
}

SqliteDatabase& ProgressRecord::writableDatabase() {
  if (!db_) {
    // A parent may set the limit or add a child before anyone has played.
    if (file_.empty()) {
      throw SqliteError(SQLITE_CANTOPEN,
                        readerText(inCatalogue("Record", "there is no folder for a record")));
    }
    std::filesystem::create_directories(file_.parent_path());
    db_ = openChecked(file_);
    identity_ = recordFileIdentity(file_);
    dataVersion_ = db_->queryNumber("PRAGMA data_version");
  }
  bringSchemaUpToDate(*db_);
  return *db_;
}

void ProgressRecord::setTimeLimitMs(std::int64_t limitMs) {
  writableDatabase();
  SqliteStatement setting(*db_, record_queries::SetTimeLimit);
  setting.bind(1, player_);
  setting.bind(2, limitMs);
  setting.step();
}

std::optional<std::string> ProgressRecord::recordId() {
  if (!db_) return std::nullopt;
  if (schemaVersion() < SchemaVersion) bringSchemaUpToDate(*db_);
  return db_->queryText(record_queries::RecordId);
}

std::vector<std::string> ProgressRecord::players() {
  std::vector<std::string> names;
  if (!db_) return names;
  SqliteStatement rows(*db_, record_queries::Players);
  while (rows.step()) names.push_back(rows.text(0));
  return names;
}

}  // namespace zorvik
