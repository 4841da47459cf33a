#pragma once

// One text in each language of the game: a row of the tables of texts.

#include "text/text_table.h"

namespace zorvik {

struct InThreeLanguages {
  const char* ukrainian;
  const char* russian;
  const char* english;

  constexpr const char* in(Language language) const {
    switch (language) {
      case Language::Russian:
        return russian;
      case Language::English:
        return english;
      case Language::Ukrainian:
        break;
    }
    return ukrainian;
  }
};

}  // namespace zorvik
