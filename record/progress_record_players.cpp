// The record's named children: found in any case, added, renamed, given a
// picture and the answers kept under no name, and removed after a copy.

#include <functional>
#include <system_error>

#include "game/picture_numbers.h"
#include "record/player_store.h"
#include "record/progress_record.h"
#include "record/record_copy.h"
#include "record/record_queries.h"
#include "record/utc_text.h"
#include "user_folders/file_name_part.h"

namespace zorvik {
namespace {

// The schema that keeps the children in a table of their own; an older one
// names them by its answers alone.
constexpr int FirstSchemaWithChildren = 5;

}  // namespace

PlayerNameError playerNameError(NameRefusal why, const std::string& name) {
  switch (why) {
    case NameRefusal::Empty:
      return {why, "a child's name cannot be empty"};
    case NameRefusal::TooLong:
      return {why, "'" + name + "' is longer than " + std::to_string(MaxPlayerNameCharacters) +
                       " characters"};
    case NameRefusal::ControlCharacter:
      return {why, "a child's name cannot hold a tab, a line break or another control character"};
    case NameRefusal::NotText:
      return {why, "a child's name must be UTF-8 text"};
    case NameRefusal::Taken:
      return {why, "the record has a child called '" + name + "' already"};
    case NameRefusal::NotThere:
      break;
  }
  return {NameRefusal::NotThere, "the record has no child called '" + name + "'"};
}

namespace {

// The name trimmed, when the rules take it.
std::string acceptedName(std::string_view given) {
  std::string name = trimmedName(given);
  if (const std::optional<NameRefusal> why = whyNameIsRefused(name))
    throw playerNameError(*why, name);
  return name;
}

// One change, whole or not at all; IMMEDIATE, so that a second copy of the
// game adding the same child waits and then finds the name taken.
void inOneTransaction(SqliteDatabase& db, const std::function<void()>& change) {
  db.execute("BEGIN IMMEDIATE");
  try {
    change();
    db.execute("COMMIT");
  } catch (...) {
    sqlite3_exec(db.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

// Where the copy of a child removed goes: beside the record, after the child
// and the day, "Anna-2027-01-05.sqlite", then "Anna-2027-01-05-2.sqlite".
std::filesystem::path freeCopyPath(const std::filesystem::path& folder, const std::string& child,
                                   std::int64_t nowMs) {
  std::string stem = safeFileNamePart(child);
  if (stem.empty()) stem = "player";
  stem += "-" + localTimeText(nowMs, "%Y-%m-%d");
  std::filesystem::path copy = folder / (stem + ".sqlite");
  std::error_code unknown;
  for (int number = 2; std::filesystem::exists(std::filesystem::symlink_status(copy, unknown));
       ++number) {
    copy = folder / (stem + "-" + std::to_string(number) + ".sqlite");
  }
  return copy;
}

}  // namespace

std::optional<std::string> ProgressRecord::findPlayer(std::string_view name) {
  if (!db_ || trimmedName(name).empty()) return std::nullopt;
  // Trimmed, as names are kept; as given too, for a name an older record
  // kept with blanks at its ends, so that it can still be renamed.
  const std::string folded[] = {foldedName(trimmedName(name)), foldedName(name)};
  if (schemaVersion() >= FirstSchemaWithChildren) {
    for (const std::string& form : folded) {
      if (std::optional<std::string> child = childWithFoldedName(*db_, form)) return child;
    }
    return std::nullopt;
  }
  for (const std::string& form : folded) {
    for (const ChildOfAnswers& child : childrenOfAnswers(*db_)) {
      if (foldedName(child.name) == form) return child.name;
    }
  }
  return std::nullopt;
}

std::vector<NamedPlayer> ProgressRecord::namedPlayers() {
  if (!db_) return {};
  if (schemaVersion() >= FirstSchemaWithChildren) return readChildren(*db_);
  std::vector<NamedPlayer> children;
  for (const ChildOfAnswers& child : childrenOfAnswers(*db_)) {
    children.push_back({child.name, {.packPicture = child.packPicture, .ownJpeg = {}}});
  }
  return children;
}

bool ProgressRecord::hasNamelessAnswers() {
  return db_ && db_->queryNumber(record_queries::HasNamelessAnswers) != 0;
}

void ProgressRecord::switchToPlayer(std::string_view name) {
  if (trimmedName(name).empty()) {
    player_.clear();
    return;
  }
  const std::optional<std::string> child = findPlayer(name);
  if (!child) throw playerNameError(NameRefusal::NotThere, trimmedName(name));
  player_ = *child;
}

void ProgressRecord::playAsChild(std::string_view name) {
  const std::string accepted = acceptedName(name);
  SqliteDatabase& db = writableDatabase();
  inOneTransaction(db, [&] {
    const std::optional<std::string> child = childWithFoldedName(db, foldedName(accepted));
    if (!child) addChild(db, accepted);
    player_ = child.value_or(accepted);
  });
}

std::string ProgressRecord::addPlayer(std::string_view name) {
  const std::string accepted = acceptedName(name);
  // Asked before anything is written: a refused name leaves an older record
  // of its schema, and a missing one unmade.
  if (const std::optional<std::string> holder = findPlayer(accepted)) {
    throw playerNameError(NameRefusal::Taken, *holder);
  }
  SqliteDatabase& db = writableDatabase();
  inOneTransaction(db, [&] {
    if (const std::optional<std::string> holder = childWithFoldedName(db, foldedName(accepted))) {
      throw playerNameError(NameRefusal::Taken, *holder);
    }
    addChild(db, accepted);
  });
  return accepted;
}

void ProgressRecord::renamePlayer(std::string_view oldName, std::string_view newName) {
  const std::optional<std::string> child = findPlayer(oldName);
  if (!child) throw playerNameError(NameRefusal::NotThere, trimmedName(oldName));
  const std::string accepted = acceptedName(newName);
  const std::optional<std::string> holder = findPlayer(accepted);
  if (holder && holder != child) throw playerNameError(NameRefusal::Taken, *holder);
  if (accepted == *child) return;
  SqliteDatabase& db = writableDatabase();
  inOneTransaction(db, [&] {
    // Asked again under the lock: another copy of the game may have changed
    // the children since.
    const std::optional<std::string> from = childWithFoldedName(db, foldedName(*child));
    if (!from) throw playerNameError(NameRefusal::NotThere, *child);
    const std::optional<std::string> to = childWithFoldedName(db, foldedName(accepted));
    if (to && to != from) throw playerNameError(NameRefusal::Taken, *to);
    renameInEveryTable(db, *from, accepted);
  });
  if (player_ == *child) player_ = accepted;
}

void ProgressRecord::setPlayerPicture(std::string_view name, const PlayerPicture& picture) {
  const std::optional<std::string> child = findPlayer(name);
  if (!child) throw playerNameError(NameRefusal::NotThere, trimmedName(name));
  if (picture.packPicture < 0 || picture.packPicture >= PictureFileCount) {
    throw std::out_of_range("the pack has no picture " + std::to_string(picture.packPicture));
  }
  SqliteStatement row(writableDatabase(), record_queries::SetPlayerPicture);
  row.bind(1, *child);
  row.bind(2, picture.packPicture);
  row.bindBlob(3, picture.ownJpeg);
  row.step();
}

void ProgressRecord::giveNamelessAnswersTo(std::string_view name) {
  const std::optional<std::string> child = findPlayer(name);
  if (!child) throw playerNameError(NameRefusal::NotThere, trimmedName(name));
  SqliteDatabase& db = writableDatabase();
  inOneTransaction(db, [&] {
    const std::optional<std::string> kept = childWithFoldedName(db, foldedName(*child));
    if (!kept) throw playerNameError(NameRefusal::NotThere, *child);
    giveAnswers(db, "", *kept);
  });
}

std::filesystem::path ProgressRecord::removePlayer(std::string_view name, std::int64_t nowMs) {
  const std::optional<std::string> child = findPlayer(name);
  if (!child) throw playerNameError(NameRefusal::NotThere, trimmedName(name));
  if (recordFile_.empty()) {
    throw std::system_error(std::make_error_code(std::errc::no_such_file_or_directory),
                            "a record held in memory has no folder for a copy");
  }
  const std::filesystem::path copy = freeCopyPath(recordFile_.parent_path(), *child, nowMs);
  SqliteDatabase& db = writableDatabase();
  // The copy is made while the removal holds the lock that every writer
  // takes, so an answer another copy of the game gives meanwhile waits and is
  // in neither. SQLite copies nothing through the connection holding the
  // lock; a reader beside it sees the record as it stands.
  inOneTransaction(db, [&] {
    const std::optional<std::string> kept = childWithFoldedName(db, foldedName(*child));
    if (!kept) throw playerNameError(NameRefusal::NotThere, *child);
    SqliteDatabase reader(recordFile_, SqliteDatabase::Access::ReadWrite);
    writeRecordCopy(&reader, copy, *kept);
    removeEverywhere(db, *kept);
  });
  if (player_ == *child) player_.clear();
  return copy;
}

}  // namespace zorvik
