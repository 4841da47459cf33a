#pragma once

#include <QLocale>

#include "text/text_table.h"

namespace zorvik {

// How numbers and dates are written in a language: "2,5" and "7 груд." in
// Ukrainian, "2.5" and "7 Dec" in English, whatever the machine's own locale.
QLocale localeOf(Language language);

}  // namespace zorvik
