#pragma once

// The order children are shown and listed in: the alphabet of the language on
// show, so "Євген" comes after "Анна" in Ukrainian, not before it as the
// bytes of the names would have it.

#include <string>
#include <vector>

#include "text/text_table.h"

namespace zorvik {

std::vector<std::string> inAlphabetOf(std::vector<std::string> names, Language language);

}  // namespace zorvik
