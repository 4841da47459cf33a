#pragma once

// What the parent's window says when the player on show has no answers but
// others in the record do: the name may be mistyped ("anna" for "Anna"), or
// the window was opened without the child's name.

#include <QString>
#include <string>
#include <vector>

#include "text/text_table.h"

namespace zorvik {

// The note naming the players with answers, `names` as the record gives them;
// empty when `player` is among them or there are none.
QString unknownPlayerNote(const std::string& player, const std::vector<std::string>& names,
                          Language language);

}  // namespace zorvik
