#pragma once

// What every stage asks and which number stands on which cell.

#include <array>
#include <vector>

namespace zorvik {

struct Question {
  int factorA;
  int factorB;
};

// The first attempt of the run asks the table of 2 with "2 x 8 = " last; every
// later attempt of that table ends with "2 x 9 = ".
extern const std::array<Question, 9> StartTable;
// The numbers the answer cells are designed with: the products of StartTable.
inline constexpr std::array<int, 9> StartCaptions = {10, 12, 8, 2, 14, 6, 18, 16, 4};

// Stages 1..8: the numbers on xpButton1..xpButton9 and the nine questions by index.
struct TableStage {
  std::array<int, 9> captions;
  std::array<Question, 9> questions;
};
const TableStage& tableStage(int stage);

// The final: the numbers on xpButton1..xpButton25 and its 25 questions by index.
struct FinalStageTable {
  std::array<int, 25> captions;
  std::array<Question, 25> questions;
};
extern const FinalStageTable Final;

}  // namespace zorvik
