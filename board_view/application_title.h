#pragma once

namespace zorvik {

// The task-bar text of the game and the caption of its error box.
inline constexpr char ApplicationTitle[] = "Zorvik 2.0";

}  // namespace zorvik
