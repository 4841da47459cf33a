#pragma once

// The list of the game's languages: each one's two-letter code, as the
// command line and the catalogues' files name it (uk, ru, en), and the
// locales its numbers, dates and the system's own reasons are written in.
// A language added to Language gets one row here.

#include <optional>
#include <string_view>
#include <vector>

#include "text/language.h"

namespace zorvik {

const char* languageCode(Language language);
// Nothing for a code that is not one of the list's.
std::optional<Language> languageOfCode(std::string_view code);
// Every language of the list, in its order.
std::vector<Language> everyLanguage();
// The locale Qt writes the language's numbers and dates in, such as "uk_UA".
const char* localeName(Language language);
// The C library's locale for the system's own reasons, such as "uk_UA.UTF-8";
// "C" for English, the library's own.
const char* systemLocaleName(Language language);

}  // namespace zorvik
