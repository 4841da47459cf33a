#pragma once

// Qt's own words, the buttons and labels of its file dialog and message
// boxes and the context menu of a text being edited, in one of the game's
// languages, from the translations that come with Qt (qtbase_uk.qm, ...).

#include "text/language.h"

namespace zorvik {

// For every window from now on; needs the application made first. English
// is Qt's own and needs none. Without the translations on the machine Qt
// speaks English.
void useQtsOwnTexts(Language language);

}  // namespace zorvik
