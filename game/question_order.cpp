#include "game/question_order.h"

#include <algorithm>

#include "game/fresh_draw.h"

namespace zorvik {
namespace {

// Draws positions first..last-1 as distinct values 1..(last - first), each draw
// compared with every earlier position of the block; the one value left,
// last - first + 1, goes to `last`.
void drawBlock(QuestionOrderArray& order, RandomSource& random, int first, int last) {
  const int choices = last - first;
  for (int p = first; p < last; ++p) {
    const auto earlier = [&](int value) {
      return std::find(order.begin() + first, order.begin() + p, value) != order.begin() + p;
    };
    order[p] = static_cast<std::uint8_t>(drawFresh(random, 1, choices, earlier));
  }
  order[last] = static_cast<std::uint8_t>(choices + 1);
}

}  // namespace

void shuffleQuestionOrder(QuestionOrderArray& order, RandomSource& random, bool allBlocks) {
  drawBlock(order, random, 1, 9);
  if (!allBlocks) return;
  for (int p = 1; p <= 9; ++p) order[9 + p] = static_cast<std::uint8_t>(order[p] + 9);
  drawBlock(order, random, 19, 25);
  for (int p = 19; p <= 25; ++p) order[p] = static_cast<std::uint8_t>(order[p] + 18);
}

}  // namespace zorvik
