#pragma once

// The game's icon: a friendly green dragon head on a blue tile, drawn for each
// size so it still reads at 16 pixels.

#include <QImage>
#include <array>

namespace zorvik {

inline constexpr std::array<int, 4> AppIconSides = {16, 24, 32, 48};
// The sizes a desktop's icon theme looks for in hicolor/NxN/apps when it shows
// the game in its menu, dock and software centre.
inline constexpr std::array<int, 8> HicolorIconSides = {16, 22, 24, 32, 48, 64, 128, 256};

QImage paintAppIcon(int side);

}  // namespace zorvik
