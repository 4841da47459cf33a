#pragma once

// The names of the game's languages, in each of them.

#include <string>

#include "text/text_table.h"

namespace zorvik {

// The name of `named` as it is said in `in`, such as "Українська" for
// Ukrainian in Ukrainian and "Ukrainian" in English.
std::string languageName(Language named, Language in);

}  // namespace zorvik
