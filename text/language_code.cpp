/*
 * Maps languages to codes and back through one table, so both directions agree.
 */
#include "text/language_code.h"

#include <array>

namespace zorvik {
namespace {

struct CodedLanguage {
  Language language;
  std::string_view code;
};

constexpr std::array<CodedLanguage, 3> LanguageCodes = {{
    {Language::Ukrainian, "uk"},
    {Language::Russian, "ru"},
    {Language::English, "en"},
}};

}  // namespace

const char* languageCode(Language language) {
  for (const CodedLanguage& coded : LanguageCodes) {
    // The codes are views of whole literals, so data() ends in a null character.
    if (coded.language == language) return coded.code.data();
  }
  return LanguageCodes.front().code.data();
}

std::optional<Language> languageOfCode(std::string_view code) {
  for (const CodedLanguage& coded : LanguageCodes) {
    // The match is exact: "UK" finds nothing.
    if (coded.code == code) return coded.language;
  }
  return std::nullopt;
}

}  // namespace zorvik
