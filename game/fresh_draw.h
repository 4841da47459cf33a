#pragma once

// Drawing a number that has not come up yet: draw again while the number is
// taken. A generator that keeps giving taken numbers would never let that loop
// end, so after a thousand draws the lowest free number is taken instead; a
// fair generator needs that fallback less than once in a hundred billion runs.

#include <functional>

namespace zorvik {

class RandomSource;

// A number from `first` to first + count - 1 for which `taken` is false; at
// least one such number must exist.
int drawFresh(RandomSource& random, int first, int count, const std::function<bool(int)>& taken);

}  // namespace zorvik
