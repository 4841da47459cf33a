#pragma once

// The order in which an attempt asks its questions.

#include <array>
#include <cstdint>

namespace zorvik {

class RandomSource;

using QuestionOrderArray = std::array<std::uint8_t, 26>;  // by position 1..25

// Positions 1..8 get the indices 1..8 in a uniformly random order and position 9
// always gets index 9, so a table's ninth question is always asked last. With
// `allBlocks`, positions 10..18 repeat that order shifted by nine, and positions
// 19..24 get the indices 19..24 in an order of their own, with 25 last.
void shuffleQuestionOrder(QuestionOrderArray& order, RandomSource& random, bool allBlocks);

}  // namespace zorvik
