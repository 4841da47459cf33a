#pragma once

// The order children's names are shown in: the alphabet of the language on
// show, as a reader of it expects ("Ґанна" before "Дмитро" in Ukrainian, a
// small letter beside its capital), never the order of the letters' codes.

#include <QCollator>
#include <QString>
#include <string>
#include <vector>

#include "text/text_table.h"

namespace zorvik {

class NameOrder {
 public:
  explicit NameOrder(Language language);

  // Whether `a` comes before `b`.
  bool operator()(const QString& a, const QString& b) const;

 private:
  QCollator collator_;
};

// The names in that order. Names the alphabet holds equal, such as two that
// differ only in a sign it ignores, keep the order of their bytes: the list
// is the same each time, and the same as the tiles of "Who is playing?".
std::vector<std::string> inAlphabetOf(std::vector<std::string> names, Language language);

}  // namespace zorvik
