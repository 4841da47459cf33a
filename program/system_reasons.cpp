#include "program/system_reasons.h"

#include <libintl.h>

#include <clocale>
#include <cstdlib>

#include "text/language_code.h"

namespace zorvik {

void sayTheSystemsReasonsIn(Language language) {
  std::setlocale(LC_ALL, "");
  if (!std::setlocale(LC_MESSAGES, systemLocaleName(language))) {
    std::setlocale(LC_MESSAGES, "C");
    return;
  }
  // In UTF-8 like every other text of the game, whatever the character set
  // of the rest of the locale: a desktop's en_US.UTF-8 that was never
  // generated leaves it ASCII, where the reasons would lose their letters.
  bind_textdomain_codeset("libc", "UTF-8");
  // The C library reads LANGUAGE before LC_MESSAGES, save in the "C" locale:
  // a desktop's LANGUAGE=ru must not speak over --language uk.
  if (language != Language::English) setenv("LANGUAGE", languageCode(language), 1);
}

}  // namespace zorvik
