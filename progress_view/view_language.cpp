/*
 * Turns the language of the system's locale into a Language value, with English for any unlisted
 * one.
 */
#include "progress_view/view_language.h"

#include <QLocale>

namespace zorvik {

Language systemLanguage() {
  switch (QLocale::system().language()) {
    case QLocale::Ukrainian:
      return Language::Ukrainian;
    case QLocale::Russian:
      return Language::Russian;
    default:
      return Language::English;
  }
}

}  // namespace zorvik
