/*
 * Makes the line that tells of a player the record has no answers for, or an empty text when there
 * is nothing to tell, so the exporters can print the result as it is. The name is compared exactly
 * and has to come in the record's own spelling.
 */
#include "exports/unknown_player.h"

#include <algorithm>

#include "text/reader_language.h"

namespace zorvik {

std::string unknownPlayerLine(ProgressRecord& record, const std::string& player) {
  if (player.empty()) return {};
  const std::vector<std::string> names = record.players();
  if (std::find(names.begin(), names.end(), player) != names.end()) return {};
  if (names.empty()) {
    return "zorvik: " +
           readerText(inCatalogue("Exports",
                                  "the record has no answers for the player '%1', nor "
                                  "for anyone else yet"),
                      {player}) +
           "\n";
  }
  std::string listed;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) listed += ", ";
    // In English, an empty name and Ben are listed as: the player without a name (no --player),
    // 'Ben'.
    listed += names[i].empty()
                  ? readerText(inCatalogue("Exports", "the player without a name (no --player)"))
                  : "'" + names[i] + "'";
  }
  return "zorvik: " +
         readerText(
             inCatalogue("Exports",
                         "the record has no answers for the player '%1'; it has answers for %2"),
             {player, listed}) +
         "\n";
}

}  // namespace zorvik
