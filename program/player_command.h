#pragma once

// The changes to the record's children that the command line asks for, for a
// teacher who sets up the machines of a class from a list. They need no
// display.

#include <QString>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>

#include "text/text_table.h"

namespace zorvik {

struct PlayerCommand {
  enum class Kind { List, Add, Rename, Remove };
  Kind kind = Kind::List;
  // The child added, renamed or removed.
  QString name;
  // The child's name after a rename.
  QString newName;
};

// Does what was asked of the record of this account and says in one line
// what came of it, on `out` when it was done and on `errors` when not; the
// list prints a line a child, in the alphabet of `language`. The program's
// exit status: 0 when done, 1 for a refused name, and then nothing changed.
int runPlayerCommand(const PlayerCommand& command, Language language, std::ostream& out,
                     std::ostream& errors);

// The same on the record in `recordFile` (nothing: there is no folder for
// one), `nowMs` dating the copy of a child removed.
int runPlayerCommand(const PlayerCommand& command,
                     const std::optional<std::filesystem::path>& recordFile, Language language,
                     std::int64_t nowMs, std::ostream& out, std::ostream& errors);

}  // namespace zorvik
