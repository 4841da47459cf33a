#include "text/picker_texts.h"

#include <array>

#include "text/in_three_languages.h"

namespace zorvik {
namespace {

constexpr auto PickerRows = std::to_array<InThreeLanguages>({
    {"Zorvik 2.0 — Хто грає?", "Zorvik 2.0 — Кто играет?", "Zorvik 2.0 — Who is playing?"},
    {"Хто грає?", "Кто играет?", "Who is playing?"},
});
static_assert(PickerRows.size() == static_cast<std::size_t>(PickerText::Count),
              "one row for each key");

}  // namespace

std::string pickerText(PickerText key, Language language) {
  return PickerRows[static_cast<std::size_t>(key)].in(language);
}

}  // namespace zorvik
