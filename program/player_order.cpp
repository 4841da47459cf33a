#include "program/player_order.h"

#include <QCollator>
#include <QString>
#include <algorithm>

#include "player_picker/view_language.h"

namespace zorvik {

std::vector<std::string> inAlphabetOf(std::vector<std::string> names, Language language) {
  const QCollator collator(localeOf(language));
  // Names the alphabet holds equal, such as two that differ only in a sign
  // it ignores, keep the order of their bytes: the list is the same each time.
  std::sort(names.begin(), names.end());
  std::stable_sort(names.begin(), names.end(), [&](const std::string& a, const std::string& b) {
    return collator.compare(QString::fromStdString(a), QString::fromStdString(b)) < 0;
  });
  return names;
}

}  // namespace zorvik
