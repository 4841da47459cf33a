#include "text/language_name.h"

#include <array>

#include "text/in_three_languages.h"

namespace zorvik {
namespace {

// A row for each language, in the order of Language.
constexpr auto LanguageNames = std::to_array<InThreeLanguages>({
    {"Українська", "Украинский", "Ukrainian"},
    {"Російська", "Русский", "Russian"},
    {"Англійська", "Английский", "English"},
});

}  // namespace

std::string languageName(Language named, Language in) {
  return LanguageNames[static_cast<std::size_t>(named)].in(in);
}

}  // namespace zorvik
