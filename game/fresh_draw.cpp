/*
 * Bounded random draws, then an ordered scan, so a stuck generator still yields a number.
 */
#include "game/fresh_draw.h"

#include <stdexcept>

#include "game/ports.h"

namespace zorvik {
namespace {

constexpr int MaxDraws = 1000;

}  // namespace

int drawFresh(RandomSource& random, int first, int count, const std::function<bool(int)>& taken) {
  for (int draw = 0; draw < MaxDraws; ++draw) {
    const int number = first + random.below(count);
    if (!taken(number)) return number;
  }
  for (int number = first; number < first + count; ++number) {
    if (!taken(number)) return number;
  }
  // Reached only when the scan found the whole range taken, which breaks the caller's
  // precondition.
  throw std::logic_error("no number left to draw");
}

}  // namespace zorvik
