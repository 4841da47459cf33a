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
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "learning/fact_review.h"
#include "players/player_name.h"
#include "record/record_file_identity.h"
#include "record/recorded_answer.h"
#include "record/sqlite_database.h"

namespace zorvik {

// A child's picture on the tile of "Who is playing?": one of the media
// pack's pictures, or the parent's own photo.
struct PlayerPicture {
  // 0 to 39, the pack's picture of that number; used while ownJpeg is empty.
  int packPicture = 0;
  // The parent's own picture as JPEG bytes, cut to a square; empty for none.
  std::string ownJpeg;
  friend bool operator==(const PlayerPicture&, const PlayerPicture&) = default;
};

// A named child of the record.
struct NamedPlayer {
  std::string name;
  PlayerPicture picture;
};

// A name refused by a change to the record's children; what() says why in English.
class PlayerNameError : public std::runtime_error {
 public:
  PlayerNameError(NameRefusal refusal, const std::string& what)
      : std::runtime_error(what), refusal_(refusal) {}
  NameRefusal refusal() const { return refusal_; }

 private:
  NameRefusal refusal_;
};

// The error for a name refused by `refusal`, saying why in one line for a
// grown-up on the command line.
PlayerNameError playerNameError(NameRefusal refusal, const std::string& name);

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

  // The player whose answers this record reads and writes, as the record
  // spells the name ("" the default player).
  const std::string& player() const { return player_; }
  // Reads and writes another player's answers from now on: the named child
  // whose name is `name` in any case, or the default player for "". Throws
  // PlayerNameError (NotThere) for a name no child has.
  void switchToPlayer(std::string_view name);

  // The named children, in the order of their names' bytes (a window sorts
  // them by the alphabet of its language). A record of an older schema has
  // its children named by its answers, each with a pack picture of their own.
  // Throws SqliteError when a child's picture cannot be the pack's.
  std::vector<NamedPlayer> namedPlayers();
  // The child called `name` in any case, as the record spells the name.
  std::optional<std::string> findPlayer(std::string_view name);
  // Whether answers are kept under no name, to be given to a child.
  bool hasNamelessAnswers();

  // Each of these changes the record in one transaction, making its file
  // when there is none yet, and throws PlayerNameError, changing nothing,
  // for a refused name.
  //
  // Adds a child with the first pack picture no other child has; returns the
  // name as kept (trimmed).
  std::string addPlayer(std::string_view name);
  // Gives the child called `oldName` the name `newName`; every answer,
  // setting and picture follows. A change of case alone is a rename too.
  void renamePlayer(std::string_view oldName, std::string_view newName);
  void setPlayerPicture(std::string_view name, const PlayerPicture& picture);
  // Every answer kept under no name becomes the named child's, judged again
  // together with the child's own.
  void giveNamelessAnswersTo(std::string_view name);
  // Writes the child's answers to a copy beside the record, as
  // --export-record --player would, named after the child and the local
  // date of `nowMs` (Anna-2027-01-05.sqlite, then Anna-2027-01-05-2.sqlite
  // when that is taken), and only then removes the child and every answer of
  // theirs. Returns where the copy is. Throws std::system_error when the copy
  // cannot be written, and then nothing is removed.
  std::filesystem::path removePlayer(std::string_view name, std::int64_t nowMs);

  // Whether the record has changed since it was opened or last asked: another
  // copy of the game wrote to it, or its file came, went or was replaced, and
  // then it is opened afresh. Reads no answers and holds no lock past the
  // call, so it may be asked every second while the game plays. Throws
  // SqliteError when a file that came cannot be read; asking again tries
  // again. Always false for a record in memory.
  bool changedOnDisk();

  // The schema this build writes; a file's user_version.
  static constexpr int SchemaVersion = 5;
  // The oldest schema this build reads without bringing it up to date.
  static constexpr int OldestReadableVersion = 1;

 private:
  ProgressRecord(std::unique_ptr<SqliteDatabase> db, std::string player);
  std::int64_t schemaVersion();
  // Opens file_ for reading, as it is now.
  void openFile();
  // The record to change, its file made when there is none yet, brought up
  // to the schema this build writes.
  SqliteDatabase& writableDatabase();
  // The record's spelling of the child called `name` in any case; plays as
  // a new child when there is none. Throws PlayerNameError for a refused name.
  void playAsChild(std::string_view name);

  std::unique_ptr<SqliteDatabase> db_;
  std::string player_;
  // Where the record's file is, for the copy of a child removed; empty for a
  // record in memory.
  std::filesystem::path recordFile_;
  // Where a record opened for reading lies, the file found there and its
  // data_version when last asked: what changedOnDisk compares.
  std::filesystem::path file_;
  std::optional<RecordFileIdentity> identity_;
  std::int64_t dataVersion_ = 0;
};

}  // namespace zorvik
