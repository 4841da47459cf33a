#pragma once

// The game's icon: a friendly green dragon head on a blue tile, drawn for each
// size so it still reads at 16 pixels.

#include <QImage>
#include <array>

namespace zorvik {

inline constexpr std::array<int, 4> AppIconSides = {16, 24, 32, 48};

QImage paintAppIcon(int side);

}  // namespace zorvik
