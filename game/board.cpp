/*
 * Holds the resting place and caption colour of each board cell, looked up by cell number, and
 * tells frame cells from inner ones.
 */
#include "game/board.h"

namespace zorvik {
namespace {

constexpr Rgb InnerInk = colors::AnswerCellAtStart;
constexpr Rgb Corner = 0x0000FF;
constexpr Rgb Plum = 0x800040;
constexpr Rgb Teal = 0x004040;
constexpr Rgb Maroon = 0x800000;

}  // namespace

// Each rectangle is left, top, width, height, and neighbours touch: columns start at 29, 80, 153,
// 226 and 299, as 29 + 51 = 80 and 80 + 73 = 153. Frame cells opposite each other through the
// centre share a colour, such as 14 and 19.
const std::array<CellAtRest, 26> CellsAtRest = {{
    {},
    {{80, 119, 73, 73}, InnerInk},
    {{153, 119, 73, 73}, InnerInk},
    {{226, 119, 73, 73}, InnerInk},
    {{80, 192, 73, 73}, InnerInk},
    {{153, 192, 73, 73}, InnerInk},
    {{226, 192, 73, 73}, InnerInk},
    {{80, 265, 73, 73}, InnerInk},
    {{153, 265, 73, 73}, InnerInk},
    {{226, 265, 73, 73}, InnerInk},
    {{29, 68, 51, 51}, Corner},    // 10
    {{299, 68, 51, 51}, Corner},   // 11
    {{29, 338, 51, 51}, Corner},   // 12
    {{299, 338, 51, 51}, Corner},  // 13
    {{80, 68, 73, 51}, Plum},      // 14
    {{153, 68, 73, 51}, Teal},     // 15
    {{226, 68, 73, 51}, Maroon},   // 16
    {{153, 338, 73, 51}, Teal},    // 17
    {{80, 338, 73, 51}, Maroon},   // 18
    {{226, 338, 73, 51}, Plum},    // 19
    {{29, 119, 51, 73}, Plum},     // 20
    {{29, 192, 51, 73}, Teal},     // 21
    {{29, 265, 51, 73}, Maroon},   // 22
    {{299, 119, 51, 73}, Maroon},  // 23
    {{299, 192, 51, 73}, Teal},    // 24
    {{299, 265, 51, 73}, Plum},    // 25
}};

// False for the inner cells 1 to 9 and for the unused 0.
bool isFrameCell(int cell) { return cell >= 10 && cell <= 25; }

}  // namespace zorvik
