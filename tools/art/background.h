#pragma once

// The window's own backdrop behind the board, the question panel, the gauges and
// the footer.

#include <QImage>

namespace zorvik {

// Drawn in the window's own pixels, stored at twice that size: the window
// decodes it at half size on an ordinary screen and whole on a doubled one,
// both straight from the JPEG's own scaling, so it stays sharp on either.
inline constexpr int BackgroundWidth = 378;
inline constexpr int BackgroundHeight = 462;
inline constexpr int BackgroundScale = 2;

QImage paintBackground();

}  // namespace zorvik
