#pragma once

#include "text/text_table.h"

namespace zorvik {

// The parent's window speaks the system's language when it is one of the
// game's, and English otherwise.
Language systemLanguage();

}  // namespace zorvik
