#pragma once

// Why a name cannot be a child's, in the game's three languages, for the
// windows where a grown-up adds or renames a child.

#include <string>

#include "players/player_name.h"
#include "text/text_table.h"

namespace zorvik {

// The reason as UTF-8, one sentence, naming `name` (as typed, trimmed) where
// it helps.
std::string playerNameRefusalText(NameRefusal refusal, const std::string& name, Language language);

}  // namespace zorvik
