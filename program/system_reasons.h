#pragma once

// The system's own reasons, such as "Permission denied", in the reader's
// language: the C library's translations (Debian's libc-l10n) for the
// language's locale. Where that locale was never generated on the machine,
// the reasons stay English.

#include "text/language.h"

namespace zorvik {

// Sets the rest of the locale from the environment. Qt's application does
// that too when it is made, over this: a window calls this after.
void sayTheSystemsReasonsIn(Language language);

}  // namespace zorvik
