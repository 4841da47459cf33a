#include "program/system_reasons.h"

#include <clocale>
#include <cstdlib>

#include "text/language_code.h"

namespace zorvik {
namespace {

const char* localeOf(Language language) {
  switch (language) {
    case Language::Ukrainian:
      return "uk_UA.UTF-8";
    case Language::Russian:
      return "ru_RU.UTF-8";
    case Language::English:
      break;
  }
  return "C";
}

}  // namespace

void sayTheSystemsReasonsIn(Language language) {
  std::setlocale(LC_ALL, "");
  if (!std::setlocale(LC_MESSAGES, localeOf(language))) {
    std::setlocale(LC_MESSAGES, "C");
    return;
  }
  // The C library reads LANGUAGE before LC_MESSAGES, save in the "C" locale:
  // a desktop's LANGUAGE=ru must not speak over --language uk.
  if (language != Language::English) setenv("LANGUAGE", languageCode(language), 1);
}

}  // namespace zorvik
