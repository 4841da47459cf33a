/*
 * Keeps one constant table with a row for each language and answers lookups in both directions,
 * from a Language to its names and from a code back to a Language. Table order matters twice: it
 * is the order everyLanguage() gives, and the first row is the fallback of listed().
 */
#include "text/language_code.h"

#include <array>

namespace zorvik {
namespace {

struct ListedLanguage {
  Language language;
  std::string_view code;
  const char* locale;
  const char* systemLocale;
};

constexpr std::array<ListedLanguage, 3> Languages = {{
    {Language::Ukrainian, "uk", "uk_UA", "uk_UA.UTF-8"},
    {Language::Russian, "ru", "ru_RU", "ru_RU.UTF-8"},
    {Language::English, "en", "en_GB", "C"},
}};

const ListedLanguage& listed(Language language) {
  for (const ListedLanguage& each : Languages) {
    if (each.language == language) return each;
  }
  // Reached only by a value without a row, which then gets the Ukrainian one, so the reference
  // returned is valid for every input.
  return Languages.front();
}

}  // namespace

// data() ends with a null here because each code views a whole string literal.
const char* languageCode(Language language) { return listed(language).code.data(); }

std::optional<Language> languageOfCode(std::string_view code) {
  for (const ListedLanguage& each : Languages) {
    if (each.code == code) return each.language;
  }
  return std::nullopt;
}

std::vector<Language> everyLanguage() {
  std::vector<Language> languages;
  for (const ListedLanguage& each : Languages) languages.push_back(each.language);
  return languages;
}

const char* localeName(Language language) { return listed(language).locale; }

const char* systemLocaleName(Language language) { return listed(language).systemLocale; }

}  // namespace zorvik
