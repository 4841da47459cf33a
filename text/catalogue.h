#pragma once

// Where every text's words in each language come from: the translators'
// catalogues. The rooms that know nothing of the toolkit name a text by the
// part of the program that says it and its English words; the program fills
// this seam at start with the catalogues Qt reads, and the tests with the same
// ones. lupdate finds each text through the names inCatalogue and
// inCatalogueCounted, so no text escapes a translator.

#include <cstdint>
#include <string>

#include "text/language.h"

namespace zorvik {

struct CatalogueText {
  const char* context;
  const char* english;
};

constexpr CatalogueText inCatalogue(const char* context, const char* english) {
  return {context, english};
}
// A text whose words change with a count, "%n answer(s)": the catalogue holds
// a form for each plural of its language, chosen by the language's own rule.
constexpr CatalogueText inCatalogueCounted(const char* context, const char* english) {
  return {context, english};
}

class Catalogues {
 public:
  virtual ~Catalogues() = default;
  // The words of the text in the language as UTF-8, the form for the count
  // where it is counted (-1 where it is not); empty when the catalogue lacks it.
  virtual std::string find(Language language, const CatalogueText& text, int count) const = 0;
};

// The catalogues every later lookup reads; nothing: each text's English words.
// They must outlive the lookups. Gives back those in use before.
const Catalogues* useCatalogues(const Catalogues* catalogues);

// The text in the language as UTF-8.
std::string translated(const CatalogueText& text, Language language);
// A counted text, each "%n" in it the count.
std::string translatedCount(const CatalogueText& text, Language language, std::int64_t count);

}  // namespace zorvik
