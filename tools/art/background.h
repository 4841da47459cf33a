#pragma once

// The window's own backdrop behind the board, the question panel, the gauges and
// the footer.

#include <QImage>

namespace zorvik {

inline constexpr int BackgroundWidth = 378;
inline constexpr int BackgroundHeight = 462;

QImage paintBackground();

}  // namespace zorvik
