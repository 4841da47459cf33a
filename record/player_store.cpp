/*
 * Keeps the children's rows and moves answers, totals, schedule and settings between names. The
 * answers are the source: when two names are merged, totals and schedule are thrown away and
 * worked out again from them. For an older record the children are first gathered from the names
 * in its answers and settings, then merged and inserted. Nothing here begins a transaction, so a
 * caller that needs all of a change or none must hold one.
 */
#include "record/player_store.h"

#include <algorithm>
#include <array>
#include <map>

#include "game/picture_numbers.h"
#include "players/player_name.h"
#include "record/record_queries.h"
#include "record/review_store.h"
#include "text/reader_language.h"

namespace zorvik {
namespace {

void runForPlayer(SqliteDatabase& db, const char* sql, const std::string& player) {
  SqliteStatement statement(db, sql);
  statement.bind(1, player);
  statement.step();
}

void runForTwoPlayers(SqliteDatabase& db, const char* sql, const std::string& from,
                      const std::string& to) {
  SqliteStatement statement(db, sql);
  statement.bind(1, from);
  statement.bind(2, to);
  statement.step();
}

// The picture of the pack that the fewest children have, the first of them
// on a tie: a new child's tile stands apart from the others' while there are
// pictures enough.
int fewestHeldPicture(const std::vector<int>& held) {
  // Pictures outside the pack are not counted. If 0 is held twice and 1 once, picture 2 has no
  // holder and is chosen; once all are held equally, min_element gives 0 again.
  std::array<int, PictureFileCount> holders{};
  for (const int picture : held) {
    if (picture >= 0 && picture < PictureFileCount) ++holders[static_cast<std::size_t>(picture)];
  }
  return static_cast<int>(std::min_element(holders.begin(), holders.end()) - holders.begin());
}

// A name as the old record used it: since when, if it has answers.
struct UsedName {
  std::string name;
  std::optional<std::int64_t> firstUsedMs;
};

std::vector<UsedName> namesUsed(SqliteDatabase& db) {
  std::vector<UsedName> used;
  SqliteStatement answers(db, record_queries::NamesInAnswers);
  while (answers.step()) used.push_back({answers.text(0), answers.number(1)});
  // The settings came with the second schema.
  if (db.queryNumber("PRAGMA user_version") >= 2) {
    SqliteStatement settings(db, record_queries::NamesInSettings);
    while (settings.step()) {
      std::string name = settings.text(0);
      // A name with answers is already listed with its first use, so its settings add nothing.
      const bool answered = std::any_of(used.begin(), used.end(),
                                        [&](const UsedName& known) { return known.name == name; });
      if (!answered) used.push_back({std::move(name), std::nullopt});
    }
  }
  // First used first; a name with settings only after every name with answers.
  std::sort(used.begin(), used.end(), [](const UsedName& a, const UsedName& b) {
    // This order decides which spelling childrenOfAnswers keeps. Past this line both names have a
    // time or neither has, so the times are only read where they exist.
    if (a.firstUsedMs.has_value() != b.firstUsedMs.has_value()) return a.firstUsedMs.has_value();
    if (a.firstUsedMs != b.firstUsedMs) return *a.firstUsedMs < *b.firstUsedMs;
    return a.name < b.name;
  });
  return used;
}

// The child's totals written again from the answers, one at a time as they
// were added, and the schedule judged again from them.
void rejudgeFromAnswers(SqliteDatabase& db, const std::string& player) {
  // The old totals must go first, since CountAnswer adds to what is there and would count the
  // earlier answers twice.
  runForPlayer(db, record_queries::ForgetTotals, player);
  SqliteStatement answers(db, record_queries::AnswersOfPlayerInOrder);
  answers.bind(1, player);
  SqliteStatement totals(db, record_queries::CountAnswer);
  while (answers.step()) {
    // SQLite refuses new values for a statement that has been stepped until it is reset.
    totals.reset();
    totals.bind(1, player);
    totals.bind(2, answers.number(1));
    totals.bind(3, answers.number(2));
    totals.bind(4, answers.number(3));
    totals.bind(5, answers.number(5));
    totals.step();
  }
  runForPlayer(db, record_queries::ForgetReviews, player);
  // Judged under the limit in force for the child now, so any change of settings has to be made
  // before this. Facts never answered get no row.
  for (const FactReview& fact : replayReviews(db, player, readTimeLimit(db, player))) {
    if (fact.answers > 0) saveReview(db, player, fact);
  }
}

void insertChild(SqliteDatabase& db, const std::string& name, int packPicture) {
  SqliteStatement row(db, record_queries::AddPlayer);
  row.bind(1, name);
  row.bind(2, foldedName(name));
  row.bind(3, packPicture);
  row.step();
}

}  // namespace

std::vector<ChildOfAnswers> childrenOfAnswers(SqliteDatabase& db) {
  std::vector<ChildOfAnswers> children;
  std::map<std::string, std::size_t> byFoldedName;
  for (UsedName& used : namesUsed(db)) {
    // Maps each folded name to its place in the list; a place stays right while the list grows,
    // where a pointer might not. If "anna" was used first and "Anna" later, the child is "anna"
    // and "Anna" joins its other spellings.
    const auto [at, isNew] = byFoldedName.emplace(foldedName(used.name), children.size());
    if (isNew) {
      children.push_back({std::move(used.name), {}, 0});
    } else {
      children[at->second].otherSpellings.push_back(std::move(used.name));
    }
  }
  // Sorted before the pictures are dealt out, so they follow the order of the names. The places in
  // the map no longer hold after this.
  std::sort(children.begin(), children.end(),
            [](const ChildOfAnswers& a, const ChildOfAnswers& b) { return a.name < b.name; });
  std::vector<int> held;
  for (ChildOfAnswers& child : children) {
    child.packPicture = fewestHeldPicture(held);
    held.push_back(child.packPicture);
  }
  return children;
}

void keepTheChildren(SqliteDatabase& db) {
  db.execute(record_queries::CreatePlayers);
  for (const ChildOfAnswers& child : childrenOfAnswers(db)) {
    // The other spellings are merged while the child has no row yet. The list was read in full
    // beforehand, so moving answers does not disturb the loop.
    for (const std::string& other : child.otherSpellings) giveAnswers(db, other, child.name);
    insertChild(db, child.name, child.packPicture);
  }
}

std::vector<NamedPlayer> readChildren(SqliteDatabase& db) {
  std::vector<NamedPlayer> children;
  SqliteStatement rows(db, record_queries::NamedPlayers);
  while (rows.step()) {
    const std::int64_t packPicture = rows.number(1);
    // Checked before narrowing to int: 4294967296 would otherwise become 0 and pass for a real
    // picture.
    if (packPicture < 0 || packPicture >= PictureFileCount) {
      throw SqliteError(SQLITE_CORRUPT,
                        readerText(inCatalogue("Record", "the picture of a child is damaged")));
    }
    children.push_back(
        {rows.text(0), {.packPicture = static_cast<int>(packPicture), .ownJpeg = rows.blob(2)}});
  }
  return children;
}

std::optional<std::string> childWithFoldedName(SqliteDatabase& db, const std::string& folded) {
  SqliteStatement row(db, record_queries::PlayerByFoldedName);
  row.bind(1, folded);
  if (!row.step()) return std::nullopt;
  return row.text(0);
}

void addChild(SqliteDatabase& db, const std::string& name) {
  std::vector<int> held;
  SqliteStatement pictures(db, record_queries::PackPicturesInUse);
  while (pictures.step()) held.push_back(static_cast<int>(pictures.number(0)));
  insertChild(db, name, fewestHeldPicture(held));
}

void renameInEveryTable(SqliteDatabase& db, const std::string& from, const std::string& to) {
  for (const char* sql : {record_queries::RenameInAnswers, record_queries::RenameInTotals,
                          record_queries::RenameInReviews, record_queries::RenameInSettings}) {
    runForTwoPlayers(db, sql, from, to);
  }
  // Apart from the loop because the child's row also stores the folded name, which
  // childWithFoldedName searches by and which must change with the name.
  SqliteStatement child(db, record_queries::RenamePlayer);
  child.bind(1, from);
  child.bind(2, to);
  child.bind(3, foldedName(to));
  child.step();
}

void giveAnswers(SqliteDatabase& db, const std::string& from, const std::string& to) {
  runForTwoPlayers(db, record_queries::RenameInAnswers, from, to);
  // Has to come before ForgetSettings, which deletes what `from` had, and before the judging,
  // which reads the time limit of `to`.
  runForTwoPlayers(db, record_queries::GiveSettings, from, to);
  // Totals are dropped, not renamed, as both names may have answered the same fact. With 3 answers
  // to 6 x 7 from one and 2 from the other, the recount gives 5.
  for (const char* sql : {record_queries::ForgetTotals, record_queries::ForgetReviews,
                          record_queries::ForgetSettings}) {
    runForPlayer(db, sql, from);
  }
  rejudgeFromAnswers(db, to);
}

void removeEverywhere(SqliteDatabase& db, const std::string& player) {
  for (const char* sql :
       {record_queries::ForgetAnswers, record_queries::ForgetTotals, record_queries::ForgetReviews,
        record_queries::ForgetSettings, record_queries::RemovePlayer}) {
    runForPlayer(db, sql, player);
  }
}

}  // namespace zorvik
