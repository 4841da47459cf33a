#pragma once

// The 5 x 5 board: where each cell rests, its resting caption colour, the
// cells row by row as they look, and the orders in which the animations visit
// the ring of frame cells.

#include <array>

#include "game/controls.h"

namespace zorvik {

struct CellAtRest {
  Rect geometry;
  Rgb captionColor;
};

// xpButton1 .. xpButton25 (index 0 unused). The inner nine carry the answers of
// the tables; the sixteen around them only carry answers in the final.
extern const std::array<CellAtRest, 26> CellsAtRest;

// The cells as the board shows them, from the top row down, each row from the left.
inline constexpr int BoardSide = 5;
inline constexpr std::array<std::array<int, BoardSide>, BoardSide> BoardRows = {{
    {10, 14, 15, 16, 11},
    {20, 1, 2, 3, 23},
    {21, 4, 5, 6, 24},
    {22, 7, 8, 9, 25},
    {12, 18, 17, 19, 13},
}};

inline constexpr int FrameDepth = 51;  // every frame cell is this deep from the board's edge

// The ring in the order each reveal tick shrinks it: the left column with its
// corners, the top row, the right column with its corners, the bottom row.
inline constexpr std::array<int, 5> LeftGroup = {10, 12, 20, 21, 22};
inline constexpr std::array<int, 3> TopGroup = {14, 15, 16};
inline constexpr std::array<int, 5> RightGroup = {11, 23, 24, 25, 13};
inline constexpr std::array<int, 3> BottomGroup = {18, 17, 19};

// The cell that returns at each deal-in step 1..25: inner corners and centre, the
// inner edges, then the ring clockwise from the top-left corner.
inline constexpr std::array<int, 26> DealOrder = {
    0, 1, 3, 5, 7, 9, 2, 4, 6, 8, 10, 14, 15, 16, 11, 23, 24, 25, 13, 19, 17, 18, 12, 22, 21, 20};

bool isFrameCell(int cell);

}  // namespace zorvik
