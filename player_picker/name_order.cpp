/*
 * Compares names with a QCollator set to the reader's language, and sorts whole lists in two
 * passes.
 */
#include "player_picker/name_order.h"

#include <algorithm>

#include "player_picker/view_language.h"

namespace zorvik {

NameOrder::NameOrder(Language language) : collator_(localeOf(language)) {
  // "10" after "9", for the children a teacher numbers.
  collator_.setNumericMode(true);
}

bool NameOrder::operator()(const QString& a, const QString& b) const {
  return collator_.compare(a, b) < 0;
}

std::vector<std::string> inAlphabetOf(std::vector<std::string> names, Language language) {
  const NameOrder order(language);
  // The byte order must come first: the stable sort after it keeps that order among names the
  // collator holds equal.
  std::sort(names.begin(), names.end());
  std::stable_sort(names.begin(), names.end(),
                   [&order](const std::string& a, const std::string& b) {
                     return order(QString::fromStdString(a), QString::fromStdString(b));
                   });
  return names;
}

}  // namespace zorvik
