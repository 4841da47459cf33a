#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

namespace zorvik {

// What `zorvik --export-progress FILE [--player NAME]` does: writes the CSV of
// the player's record ("" is the default player) to FILE, or to standard
// output for "-". FILE is replaced whole or not at all. Needs no display.
// Returns the program's exit status: 0 when written, 1 with one line on stderr
// that says whether the record cannot be read or FILE cannot be written, and
// why. A player's name the record holds no answers for is written as a player
// who has not played yet, and one line on stderr names the players it holds.
int exportProgress(const std::string& file, const std::string& player);

// The same from the record in `recordFile` (nothing: there is no folder for
// one, so nothing was ever answered).
int exportProgress(const std::optional<std::filesystem::path>& recordFile, const std::string& file,
                   const std::string& player, std::ostream& standardOutput, std::ostream& errors);

}  // namespace zorvik
