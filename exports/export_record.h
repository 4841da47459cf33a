#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

namespace zorvik {

// What `zorvik --export-record FILE [--player NAME]` does: writes a consistent
// copy of the record to FILE, for a teacher's class folder: the whole record,
// or with a player's name only that child's answers. Needs no display.
// Returns the program's exit status: 0 when written, 1 with one line on stderr
// that says whether the record cannot be read or FILE cannot be written, and
// why. A player's name the record holds no answers for is copied as a player
// who has not played yet, and one line on stderr names the players it holds.
int exportRecord(const std::string& file, const std::string& player);

// The same from the record in `recordFile` (nothing: there is no folder for
// one, and the copy is an empty record).
int exportRecord(const std::optional<std::filesystem::path>& recordFile, const std::string& file,
                 const std::string& player, std::ostream& errors);

}  // namespace zorvik
