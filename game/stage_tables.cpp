#include "game/stage_tables.h"

namespace zorvik {
namespace {

constexpr std::array<Question, 9> tableOf(int a, std::array<int, 9> b) {
  std::array<Question, 9> questions{};
  for (std::size_t i = 0; i < 9; ++i) questions[i] = {a, b[i]};
  return questions;
}

// The last question of each table (index 9) is the one the shuffle always keeps for last.
const std::array<TableStage, 8> Tables = {{
    {{16, 12, 14, 8, 10, 4, 18, 2, 6}, tableOf(2, {1, 2, 3, 4, 5, 6, 7, 8, 9})},
    {{6, 3, 18, 12, 15, 9, 27, 24, 21}, tableOf(3, {1, 2, 3, 4, 5, 6, 7, 8, 9})},
    {{12, 8, 4, 28, 36, 24, 16, 32, 20}, tableOf(4, {1, 2, 3, 4, 9, 6, 7, 8, 5})},
    {{25, 20, 15, 10, 5, 45, 40, 35, 30}, tableOf(5, {1, 2, 3, 4, 5, 6, 7, 8, 9})},
    {{48, 18, 12, 54, 30, 36, 42, 6, 24}, tableOf(6, {1, 9, 3, 4, 5, 6, 7, 8, 2})},
    {{49, 56, 21, 28, 63, 42, 7, 14, 35}, tableOf(7, {1, 2, 3, 4, 5, 9, 7, 8, 6})},
    {{24, 72, 8, 56, 40, 48, 32, 64, 16}, tableOf(8, {1, 2, 3, 9, 5, 6, 7, 8, 4})},
    {{63, 81, 54, 36, 45, 27, 9, 72, 18}, tableOf(9, {1, 2, 9, 4, 5, 6, 7, 8, 3})},
}};

}  // namespace

const std::array<Question, 9> StartTable = tableOf(2, {1, 2, 3, 4, 5, 6, 7, 9, 8});

const TableStage& tableStage(int stage) { return Tables.at(static_cast<std::size_t>(stage - 1)); }

// Captions by cell number: 18, 24 and 36 stand on two cells each, as each is the
// product of two questions.
const FinalStageTable Final = {
    {18, 21, 27, 16, 32, 25, 24, 30, 36,                               // xpButton1..9
     18, 24, 36, 81, 54, 42, 48, 63, 45, 72, 28, 35, 56, 40, 49, 64},  // xpButton10..25
    {{{2, 9}, {6, 9}, {3, 7}, {9, 8}, {4, 4}, {4, 8}, {5, 5}, {6, 4}, {6, 5},
      {8, 3}, {6, 6}, {6, 7}, {6, 8}, {3, 6}, {7, 4}, {8, 5}, {7, 5}, {7, 7},
      {7, 8}, {8, 8}, {9, 4}, {9, 9}, {9, 7}, {3, 9}, {9, 5}}},
};

}  // namespace zorvik
