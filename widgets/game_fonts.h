#pragma once

#include <QFont>

#include "widgets/window_layout.h"

namespace zorvik {

// The window's sans-serif face at a character height; DejaVu Sans stands in
// where Liberation Sans is missing.
QFont gameFont(const layout::FontLook& look);

// A size the game gives in points, as the window was drawn at 96 dots per inch.
int pixelsFromPoints(int points);

}  // namespace zorvik
