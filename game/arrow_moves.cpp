#include "game/arrow_moves.h"

#include <cstdlib>

#include "game/board.h"

namespace zorvik {
namespace {

constexpr int PlaceCount = BoardSide * BoardSide;

// A place is a cell's position as the board reads, 0 at the top left to 24 at
// the bottom right.
int cellAt(int place) { return BoardRows[place / BoardSide][place % BoardSide]; }

// The place of a cell; -1 for outside the board.
int placeOf(int cell) {
  for (int place = 0; place < PlaceCount; ++place) {
    if (cellAt(place) == cell) return place;
  }
  return -1;
}

bool inside(int rowOrColumn) { return rowOrColumn >= 0 && rowOrColumn < BoardSide; }

// The next number as the board reads, forwards or backwards from a place,
// which may lie just before the first place or just after the last; 0 for none.
int nextAsItReads(int place, int step, const NumberedCells& numbered) {
  for (place += step; place >= 0 && place < PlaceCount; place += step) {
    if (numbered[cellAt(place)]) return cellAt(place);
  }
  return 0;
}

// The number of the row nearest the column, the left one of two as near; 0
// for none.
int nearestInRow(int row, int column, const NumberedCells& numbered) {
  int nearest = 0;
  int nearestDistance = BoardSide;
  for (int c = 0; c < BoardSide; ++c) {
    const int cell = BoardRows[row][c];
    const int distance = std::abs(c - column);
    if (numbered[cell] && distance < nearestDistance) {
      nearest = cell;
      nearestDistance = distance;
    }
  }
  return nearest;
}

int upOrDown(int row, int column, int step, const NumberedCells& numbered) {
  for (int r = row + step; inside(r); r += step) {
    if (numbered[BoardRows[r][column]]) return BoardRows[r][column];
  }
  for (int r = row + step; inside(r); r += step) {
    if (const int cell = nearestInRow(r, column, numbered)) return cell;
  }
  return 0;
}

}  // namespace

int cellAfterArrow(int from, Arrow arrow, const NumberedCells& numbered) {
  const int step = arrow == Arrow::Down || arrow == Arrow::Right ? 1 : -1;
  const int place = placeOf(from);
  int to = 0;
  if (place < 0) {
    to = nextAsItReads(step > 0 ? -1 : PlaceCount, step, numbered);
  } else if (arrow == Arrow::Up || arrow == Arrow::Down) {
    to = upOrDown(place / BoardSide, place % BoardSide, step, numbered);
  } else {
    to = nextAsItReads(place, step, numbered);
  }
  return to != 0 ? to : from;
}

}  // namespace zorvik
