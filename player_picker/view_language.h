#pragma once

#include <QLocale>

#include "text/text_table.h"

namespace zorvik {

// The parent's window speaks the system's language when it is one of the
// game's, and English otherwise.
Language systemLanguage();

// How numbers and dates are written in a language: "2,5" and "7 груд." in
// Ukrainian, "2.5" and "7 Dec" in English, whatever the machine's own locale.
QLocale localeOf(Language language);

}  // namespace zorvik
