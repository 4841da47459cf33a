/*
 * Turns a PickerText into words of the "Who is playing?" window: the key's value is the row
 * number, and translated() gives that row in the language.
 */
#include "text/picker_texts.h"

#include <array>

#include "text/catalogue.h"

namespace zorvik {
namespace {

constexpr auto PickerRows = std::to_array<CatalogueText>({
    inCatalogue("Picker", "Zorvik 2.0 — Who is playing?"),
    inCatalogue("Picker", "Who is playing?"),
});
static_assert(PickerRows.size() == static_cast<std::size_t>(PickerText::Count),
              "one row for each key");

}  // namespace

std::string pickerText(PickerText key, Language language) {
  return translated(PickerRows[static_cast<std::size_t>(key)], language);
}

}  // namespace zorvik
