/*
 * Chooses the noun form by the count's size, its sign left out.
 */
#include "text/plural_form.h"

namespace zorvik {

PluralForm pluralFormOf(std::int64_t count, Language language) {
  const std::int64_t whole = count < 0 ? -count : count;
  if (language == Language::English) return whole == 1 ? PluralForm::One : PluralForm::Many;
  const std::int64_t lastTwo = whole % 100;
  const std::int64_t last = whole % 10;
  // Checked before the last digit: 112 is Many, though 122 is Few.
  if (lastTwo >= 11 && lastTwo <= 14) return PluralForm::Many;
  if (last == 1) return PluralForm::One;
  if (last >= 2 && last <= 4) return PluralForm::Few;
  return PluralForm::Many;
}

}  // namespace zorvik
