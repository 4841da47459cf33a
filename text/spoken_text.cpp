#include "text/spoken_text.h"

#include <array>

#include "text/catalogue.h"

namespace zorvik {
namespace {

// "Right" and "Wrong" start with different sounds and differ in length, so a
// child tells them apart from the first syllable.
constexpr auto SpokenRows = std::to_array<CatalogueText>({
    inCatalogue("Spoken", "Right!"),
    inCatalogue("Spoken", "Wrong."),
    inCatalogue("Spoken", "Right answers"),
    inCatalogue("Spoken", "Wrong answers"),
    inCatalogue("Spoken", " of "),
    inCatalogue("Spoken", "Table of "),
    inCatalogue("Spoken", "passed"),
    inCatalogue("Spoken", "still to come"),
    inCatalogue("Spoken", "blank cell"),
    inCatalogue("Spoken", "Picture under the cells"),
    inCatalogue("Spoken", "Background"),
});
static_assert(SpokenRows.size() == static_cast<std::size_t>(SpokenKey::Count),
              "one row for each key");

}  // namespace

std::string spokenText(SpokenKey key, Language language) {
  return translated(SpokenRows[static_cast<std::size_t>(key)], language);
}

}  // namespace zorvik
