/*
 * Looks a text up in the one installed catalogue, and gives its English words when none is
 * installed or the lookup comes back empty.
 */
#include "text/catalogue.h"

#include <limits>
#include <utility>

#include "text/filled_text.h"

namespace zorvik {
namespace {

const Catalogues* installed = nullptr;

std::string lookUp(const CatalogueText& text, Language language, int count) {
  std::string words = installed ? installed->find(language, text, count) : std::string();
  return words.empty() ? std::string(text.english) : words;
}

}  // namespace

const Catalogues* useCatalogues(const Catalogues* catalogues) {
  return std::exchange(installed, catalogues);
}

std::string translated(const CatalogueText& text, Language language) {
  return lookUp(text, language, -1);
}

std::string translatedCount(const CatalogueText& text, Language language, std::int64_t count) {
  // Qt's rules take an int; a count past it still has the form of a large one.
  constexpr std::int64_t Largest = std::numeric_limits<int>::max();
  // Limited before the sign is dropped, so the lowest 64-bit value is never negated; -1 asks for
  // the form of 1, not for an uncounted text.
  const int formCount = static_cast<int>(count < 0 ? (count < -Largest ? Largest : -count)
                                                   : (count > Largest ? Largest : count));
  // The full count is shown, not the limited one.
  return replacedEverywhere(lookUp(text, language, formCount), "%n", std::to_string(count));
}

}  // namespace zorvik
