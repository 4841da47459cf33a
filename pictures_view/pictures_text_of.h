#pragma once

// A text of the pictures window in a language, as Qt shows it.

#include <QString>

#include "text/pictures_texts.h"

namespace zorvik {

inline QString picturesTextOf(PicturesText key, Language language) {
  return QString::fromStdString(picturesText(key, language));
}

}  // namespace zorvik
