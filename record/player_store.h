#pragma once

// The record's named children in its tables: read, added, renamed, given the
// answers of another name and removed, and found in the answers of a record
// from before it kept them.

#include <optional>
#include <string>
#include <vector>

#include "record/progress_record.h"
#include "record/sqlite_database.h"

namespace zorvik {

// A child named by the answers of a record from before it kept its children.
struct ChildOfAnswers {
  std::string name;
  // The same name in another case, first used after `name`: answers of the
  // same child, typed once with another case.
  std::vector<std::string> otherSpellings;
  int packPicture = 0;
};

// The non-empty names of the answers and settings, those differing only in
// case as one child spelt as first used, in the order of their names, each
// with the first pack picture that no child before it has. Writes nothing.
std::vector<ChildOfAnswers> childrenOfAnswers(SqliteDatabase& db);

// The step that keeps the children: the players table, filled from the
// answers, each child's other spellings merged into the first.
void keepTheChildren(SqliteDatabase& db);

// The children kept in the players table, by the bytes of their names.
// Throws SqliteError for a pack picture the pack has not.
std::vector<NamedPlayer> readChildren(SqliteDatabase& db);
// The kept child whose name folds to `folded`.
std::optional<std::string> childWithFoldedName(SqliteDatabase& db, const std::string& folded);
// Adds a child with the first pack picture that the fewest children have.
void addChild(SqliteDatabase& db, const std::string& name);

// Every row of `from` in every table is `to`'s; `to` is a name no child has.
void renameInEveryTable(SqliteDatabase& db, const std::string& from, const std::string& to);
// Every answer of `from` becomes `to`'s, `to`'s totals and schedule judged
// again from all of them; `from`'s settings go to `to` when `to` has none.
void giveAnswers(SqliteDatabase& db, const std::string& from, const std::string& to);
// Every row of `player` in every table deleted, the child's too.
void removeEverywhere(SqliteDatabase& db, const std::string& player);

}  // namespace zorvik
