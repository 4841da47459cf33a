#pragma once

// Where an arrow key takes the keyboard focus on the board, as the board looks,
// passing over the cells that carry no number (hidden or blank):
//
// - Up and Down go to the next number in the same column. When the column has
//   none further that way, they go to the nearest row that way that has one,
//   to its number nearest the column (of two as near, the left one).
// - Left and Right go to the next number along the row, and from a row's end
//   on to the next row that has one, as the board reads: so every number can
//   be reached with these two alone.
// - Past the last number that way the focus stays; nothing wraps round.
// - From outside the board (the question, the message, Next/Return), Down
//   and Right go to the board's first number as it reads, from the top left;
//   Up and Left to its last.

#include <array>

namespace zorvik {

enum class Arrow { Up, Down, Left, Right };

// Which of xpButton1 .. xpButton25 carry a number; index 0 unused.
using NumberedCells = std::array<bool, 26>;

// The cell the arrow takes the focus to from the cell `from`; any number that
// is no cell, such as 0, stands for outside the board. Returns `from` when the
// focus stays.
int cellAfterArrow(int from, Arrow arrow, const NumberedCells& numbered);

}  // namespace zorvik
