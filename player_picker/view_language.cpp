/*
 * Builds a QLocale from the name localeName gives for the language.
 */
#include "player_picker/view_language.h"

#include "text/language_code.h"

namespace zorvik {

QLocale localeOf(Language language) { return QLocale(QString::fromLatin1(localeName(language))); }

}  // namespace zorvik
