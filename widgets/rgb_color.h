/*
 * Converts the game's Rgb values to QColor.
 */
#pragma once

#include <QColor>

#include "game/controls.h"

namespace zorvik {

// This constructor ignores the alpha byte, so 0x158AFF comes out opaque.
inline QColor qColor(Rgb rgb) { return QColor(static_cast<QRgb>(rgb)); }

}  // namespace zorvik
