#pragma once

// The case of ASCII letters, as file names and extensions are matched: the
// same on every machine, whatever its locale, and bytes outside ASCII (the
// UTF-8 of a name) are never changed.

#include <string_view>

namespace zorvik {

char lowerAscii(char c);

bool equalIgnoringAsciiCase(std::string_view a, std::string_view b);

}  // namespace zorvik
