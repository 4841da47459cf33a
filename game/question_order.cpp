#include "game/question_order.h"

#include <algorithm>

#include "game/platform.h"

namespace zorvik {
namespace {

// Draws positions first..last-1 as distinct values 1..(last - first), each draw
// compared with every earlier position of the block, and puts the one value left
// at `last`.
void drawBlock(QuestionOrderArray& order, RandomSource& random, int first, int last) {
  const int choices = last - first;
  for (int p = first; p < last; ++p) {
    const auto earlier = [&](std::uint8_t value) {
      return std::find(order.begin() + first, order.begin() + p, value) != order.begin() + p;
    };
    do {
      order[p] = static_cast<std::uint8_t>(random.below(choices) + 1);
    } while (earlier(order[p]));
  }
  int sum = 0;
  for (int p = first; p < last; ++p) sum += order[p];
  const int all = (choices + 1) * (choices + 2) / 2;
  order[last] = static_cast<std::uint8_t>(all - sum);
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
