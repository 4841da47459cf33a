#pragma once

// The two-letter code of each of the game's languages, as the command line
// takes it: uk, ru and en.

#include <optional>
#include <string_view>

#include "text/text_table.h"

namespace zorvik {

const char* languageCode(Language language);
// Nothing for a code that is not one of the three.
std::optional<Language> languageOfCode(std::string_view code);

}  // namespace zorvik
