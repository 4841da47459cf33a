// The arrow keys on the board as it looks: the rows of the board against where
// its cells rest, and where each arrow takes the focus.

#include "game/arrow_moves.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <set>

#include "game/board.h"

namespace zorvik::testing {
namespace {

// Checks the table of the board's rows against the geometry of the resting cells, then the arrow
// moves that follow those rows. A move takes the cell with the focus, an arrow and the set of
// cells that show a number, and gives the cell to go to, or the same one when there is none that
// way. Cell numbers do not run in reading order, as the ring around the middle is numbered from 10
// to 25, so the expected moves have to be read off the drawn board.
TEST(BoardRows, HoldEveryCellOnceWhereItRests) {
  std::set<int> seen;
  for (int row = 0; row < BoardSide; ++row) {
    for (int column = 0; column < BoardSide; ++column) {
      const int cell = BoardRows[row][column];
      seen.insert(cell);
      const Rect here = CellsAtRest[cell].geometry;
      const Rect rowStart = CellsAtRest[BoardRows[row][0]].geometry;
      const Rect columnTop = CellsAtRest[BoardRows[0][column]].geometry;
      EXPECT_EQ(here.top, rowStart.top) << "cell " << cell;
      EXPECT_EQ(here.left, columnTop.left) << "cell " << cell;
      // Neighbours must touch without gap or overlap: each cell starts where the one to its left
      // ends, and below, where the one above it ends.
      if (column > 0) {
        const Rect left = CellsAtRest[BoardRows[row][column - 1]].geometry;
        EXPECT_EQ(here.left, left.left + left.width) << "cell " << cell;
      }
      if (row > 0) {
        const Rect above = CellsAtRest[BoardRows[row - 1][column]].geometry;
        EXPECT_EQ(here.top, above.top + above.height) << "cell " << cell;
      }
    }
  }
  // 25 different whole numbers with 1 as the smallest and 25 as the largest can only be 1 to 25,
  // so no cell is missing or there twice.
  EXPECT_EQ(seen.size(), 25u);
  EXPECT_EQ(*seen.begin(), 1);
  EXPECT_EQ(*seen.rbegin(), 25);
}

// The set is indexed by cell number and starts all false, so cells not listed count as blank or
// hidden.
NumberedCells numbers(std::initializer_list<int> cells) {
  NumberedCells numbered{};
  for (int cell : cells) numbered[cell] = true;
  return numbered;
}

NumberedCells allBut(std::initializer_list<int> cells) {
  NumberedCells numbered{};
  numbered.fill(true);
  // Index 0 is no cell of the board, so it must not stay marked after the fill.
  numbered[0] = false;
  for (int cell : cells) numbered[cell] = false;
  return numbered;
}

// The nine numbers of a table stage, in the board's middle:
//   10 14 15 16 11
//   20  1  2  3 23
//   21  4  5  6 24
//   22  7  8  9 25
//   12 18 17 19 13
const NumberedCells TableStage = numbers({1, 2, 3, 4, 5, 6, 7, 8, 9});
// Every cell of the board has a number, the ring too.
const NumberedCells Final = allBut({});

TEST(ArrowMoves, GoAlongTheRowsAndColumnsAsTheBoardLooks) {
  struct Case {
    const char* what;
    NumberedCells numbered;
    int from;
    Arrow arrow;
    int to;
  };
  // Left and Right follow reading order: from 3 the cells 23 and 21 are blank, so Right ends at 4.
  // Up and Down try the whole column first: with 1, 25 and 18, Down from 1 passes 4 and 7 and
  // takes 18, although 25 lies in a nearer row. Only when the column is empty that way does the
  // nearest row with numbers count: with 2, 4 and 6, both 4 and 6 are one column away from 2, and
  // the left one wins.
  const Case cases[] = {
      {"down the column", TableStage, 2, Arrow::Down, 5},
      {"up the column", TableStage, 8, Arrow::Up, 5},
      {"along the row", TableStage, 4, Arrow::Right, 5},
      {"back along the row", TableStage, 6, Arrow::Left, 5},
      {"a hidden cell is passed over downwards", allBut({5}), 2, Arrow::Down, 8},
      {"a hidden cell is passed over to the right", allBut({5}), 4, Arrow::Right, 6},
      {"from a row's end on to the next row, past the blank ring", TableStage, 3, Arrow::Right, 4},
      {"from a row's start back to the row above", TableStage, 4, Arrow::Left, 3},
      {"the ring in the final", Final, 14, Arrow::Down, 1},
      {"the ring's corner to its side", Final, 10, Arrow::Right, 14},
      {"from the inside out to the ring", Final, 1, Arrow::Left, 20},
      {"a row without numbers is passed over", numbers({2, 8}), 2, Arrow::Down, 8},
      {"the column empty below: the next row's number nearest it, the left of two",
       numbers({2, 4, 6}), 2, Arrow::Down, 4},
      {"the column empty below: the next row's number nearest it", numbers({1, 6, 9}), 1,
       Arrow::Down, 6},
      {"down the column past a row that has numbers elsewhere", numbers({1, 25, 18}), 1,
       Arrow::Down, 18},
      {"a number neither below nor beside is reached along the rows", numbers({1, 25, 18}), 1,
       Arrow::Right, 25},
      {"from a blank ring cell into the numbers", TableStage, 14, Arrow::Down, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cellAfterArrow(c.from, c.arrow, c.numbered), c.to) << c.what;
  }
}

// Nothing wraps around the board. Right from 9 in a table stage meets only 25 and the blank bottom
// row, so the focus stays on 9 and does not start again at 1.
TEST(ArrowMoves, StayPastTheLastNumberThatWay) {
  struct Case {
    NumberedCells numbered;
    int from;
    Arrow arrow;
  };
  const Case cases[] = {
      {TableStage, 2, Arrow::Up},   {TableStage, 8, Arrow::Down}, {TableStage, 9, Arrow::Right},
      {TableStage, 1, Arrow::Left}, {Final, 10, Arrow::Up},       {Final, 10, Arrow::Left},
      {Final, 13, Arrow::Right},    {Final, 17, Arrow::Down},     {numbers({5}), 5, Arrow::Down},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cellAfterArrow(c.from, c.arrow, c.numbered), c.from)
        << "from " << c.from << ", arrow " << static_cast<int>(c.arrow);
  }
}

// 0 is the question, 26 the Next/Return button.
TEST(ArrowMoves, EnterTheBoardAtItsFirstOrLastNumberAsItReads) {
  // Neither has a place in the rows, so the arrow only picks an end: Down and Right the first
  // number in reading order, Up and Left the last. In the final these are the corners 10 and 13,
  // not the lowest and highest cell numbers.
  for (int outside : {0, 26}) {
    EXPECT_EQ(cellAfterArrow(outside, Arrow::Down, TableStage), 1);
    EXPECT_EQ(cellAfterArrow(outside, Arrow::Right, TableStage), 1);
    EXPECT_EQ(cellAfterArrow(outside, Arrow::Up, TableStage), 9);
    EXPECT_EQ(cellAfterArrow(outside, Arrow::Left, TableStage), 9);
    EXPECT_EQ(cellAfterArrow(outside, Arrow::Down, Final), 10);
    EXPECT_EQ(cellAfterArrow(outside, Arrow::Up, Final), 13);
    EXPECT_EQ(cellAfterArrow(outside, Arrow::Down, numbers({})), outside) << "no number to go to";
  }
}

}  // namespace
}  // namespace zorvik::testing
