#pragma once

// What a screen reader meets in the window: the cells and Next/Return as
// buttons that can be pressed, the question panel and the stage boxes as text,
// the gauges as indicators whose value is their count, the footer links as
// links that can be followed, the pictures as named graphics. Names the window
// does not show are spoken in the game's language. Everything else is Qt's own.

#include "text/text_table.h"

namespace zorvik {

// Once per program, before the first widget is built; again does nothing.
void installGameAccessibility();

// The language of the names the window does not show; the window's own texts
// already come in it. Read only when a screen reader asks.
void setSpokenLanguage(Language language);

}  // namespace zorvik
