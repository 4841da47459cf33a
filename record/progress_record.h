#pragma once

// The record of every judged answer: an SQLite file shared by every player of
// one account, each player's answers under his name (the default player has
// the empty name). Every answer is one transaction; the file is in WAL mode,
// so a second copy of the game writes beside the first and a reader never
// stops a writer.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "learning/fact_review.h"
#include "record/record_file_identity.h"
#include "record/recorded_answer.h"
#include "record/sqlite_database.h"

namespace zorvik {

class ProgressRecord {
 public:
  // Says one thing worth a line on stderr, such as where a damaged file went.
  using Note = std::function<void(const std::string& line)>;

  // Opens the file for recording, making it and its folder when missing. A file
  // that is not a record or fails its check is moved aside, never deleted, and
  // a new one started. Throws SqliteError or std::filesystem::filesystem_error
  // when no record can be written there.
  static std::unique_ptr<ProgressRecord> openForWriting(const std::filesystem::path& file,
                                                        std::string player, const Note& note);
  // Opens the file for reading and forgetting; a missing file is an empty
  // record and is not made until a parent sets a time limit. Throws
  // SqliteError for a file it cannot read.
  static std::unique_ptr<ProgressRecord> openForReading(const std::filesystem::path& file,
                                                        std::string player);
  // The same two from a copy of a file's bytes, held in memory, with the same
  // checks; nothing touches the disk, so a file openForWriting would move
  // aside throws here instead. For the fuzzer, which tries many files a second.
  static std::unique_ptr<ProgressRecord> openCopyForWriting(std::string_view bytes,
                                                            std::string player);
  static std::unique_ptr<ProgressRecord> openCopyForReading(std::string_view bytes,
                                                            std::string player);

  void add(const RecordedAnswer& answer);
  // All FactCount facts, by factor_a, then factor_b. Throws SqliteError when
  // a fact's totals cannot be true.
  std::vector<FactSummary> facts();
  // Answers per local day from the day that holds `fromMs` to the one that
  // holds `toMs`, days without answers left out.
  std::vector<DayCount> answersPerDay(std::int64_t fromMs, std::int64_t toMs);
  // Deletes this player's answers.
  void forget();

  // What a copy to take along holds: this player's answers or the whole file's.
  enum class CopyOf { ThisPlayer, EveryPlayer };
  // Writes a consistent copy of the record to `file`, whole or not at all,
  // even while another copy of the game writes to it: one file, with no -wal
  // beside it, to carry on a USB stick. Throws SqliteError, or
  // std::system_error when `file` cannot be written.
  void saveCopy(const std::filesystem::path& file, CopyOf which);
  // Every fact with its schedule, by factor_a, then factor_b. A record from
  // before the schedule judged first tries alone, opened for reading, has it
  // judged afresh from the answers in memory and is not written to.
  std::vector<FactReview> reviews();
  // The player's time limit, DefaultTimeLimitMs until a parent sets one.
  std::int64_t timeLimitMs();
  // Brings a record of the first version up to date first, and makes the
  // file of a record opened for reading before there was one.
  void setTimeLimitMs(std::int64_t limitMs);
  // The id the record keeps from its first day, which every copy of it
  // carries. A record from before it kept one is brought up to date first;
  // nothing while there is no file.
  std::optional<std::string> recordId();
  // The names of the players with answers in the record, the default player
  // as "".
  std::vector<std::string> players();

  // Whether the record has changed since it was opened or last asked: another
  // copy of the game wrote to it, or its file came, went or was replaced, and
  // then it is opened afresh. Reads no answers and holds no lock past the
  // call, so it may be asked every second while the game plays. Throws
  // SqliteError when a file that came cannot be read; asking again tries
  // again. Always false for a record in memory.
  bool changedOnDisk();

  // The schema this build writes; a file's user_version.
  static constexpr int SchemaVersion = 4;
  // The oldest schema this build reads without bringing it up to date.
  static constexpr int OldestReadableVersion = 1;

 private:
  ProgressRecord(std::unique_ptr<SqliteDatabase> db, std::string player);
  std::int64_t schemaVersion();
  // Opens file_ for reading, as it is now.
  void openFile();

  std::unique_ptr<SqliteDatabase> db_;
  std::string player_;
  // Where a record opened for reading lies, the file found there and its
  // data_version when last asked: what changedOnDisk compares.
  std::filesystem::path file_;
  std::optional<RecordFileIdentity> identity_;
  std::int64_t dataVersion_ = 0;
};

}  // namespace zorvik
