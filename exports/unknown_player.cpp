/*
 * Builds the hint about an unknown player from the names the record lists; an empty result means
 * there is nothing to report.
 */
#include "exports/unknown_player.h"

#include <algorithm>

namespace zorvik {

std::string unknownPlayerLine(ProgressRecord& record, const std::string& player) {
  if (player.empty()) return {};
  const std::vector<std::string> names = record.players();
  if (std::find(names.begin(), names.end(), player) != names.end()) return {};
  std::string line = "zorvik: the record has no answers for the player '" + player + "'";
  if (names.empty()) return line + ", nor for anyone else yet\n";
  line += "; it has answers for ";
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) line += ", ";
    // The default player's name is empty and would show as bare quotes, so it is described in
    // words.
    line += names[i].empty() ? "the player without a name (no --player)" : "'" + names[i] + "'";
  }
  return line + "\n";
}

}  // namespace zorvik
