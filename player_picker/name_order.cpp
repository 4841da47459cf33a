#include "player_picker/name_order.h"

#include "player_picker/view_language.h"

namespace zorvik {

NameOrder::NameOrder(Language language) : collator_(localeOf(language)) {
  // "10" after "9", for the children a teacher numbers.
  collator_.setNumericMode(true);
}

bool NameOrder::operator()(const QString& a, const QString& b) const {
  return collator_.compare(a, b) < 0;
}

}  // namespace zorvik
