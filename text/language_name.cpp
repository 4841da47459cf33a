#include "text/language_name.h"

#include <array>

#include "text/catalogue.h"

namespace zorvik {
namespace {

// A row for each language, in the order of Language.
constexpr auto LanguageNames = std::to_array<CatalogueText>({
    inCatalogue("Languages", "Ukrainian"),
    inCatalogue("Languages", "Russian"),
    inCatalogue("Languages", "English"),
});

}  // namespace

std::string languageName(Language named, Language in) {
  return translated(LanguageNames[static_cast<std::size_t>(named)], in);
}

}  // namespace zorvik
