#pragma once

// Which form of a noun goes with a count: Ukrainian and Russian have three
// (1 відповідь, 2 відповіді, 5 відповідей; 21 is "one" again, 11 to 14 are
// "many"), English two ("one" for 1 only).

#include <cstdint>

#include "text/text_table.h"

namespace zorvik {

enum class PluralForm { One, Few, Many };

PluralForm pluralFormOf(std::int64_t count, Language language);

}  // namespace zorvik
