#include "player_picker/view_language.h"

namespace zorvik {

QLocale localeOf(Language language) {
  switch (language) {
    case Language::Ukrainian:
      return QLocale(QLocale::Ukrainian, QLocale::Ukraine);
    case Language::Russian:
      return QLocale(QLocale::Russian, QLocale::Russia);
    case Language::English:
      break;
  }
  return QLocale(QLocale::English, QLocale::UnitedKingdom);
}

}  // namespace zorvik
