#pragma once

// The product a grown-up answers before the grown-ups' windows open, while
// the lock is on: one factor from 11 to 19, beyond every table a child plays,
// the other from 3 to 9, so a child who knows the tables from 2 to 9 cannot
// simply read it off, and a grown-up works it out in a moment.

#include <random>
#include <string_view>

namespace zorvik {

struct GrownUpQuestion {
  // As shown: "%1 × %2"; either may be the larger.
  int factorA = 0;
  int factorB = 0;
  friend bool operator==(const GrownUpQuestion&, const GrownUpQuestion&) = default;
};

inline constexpr int LargeFactorMin = 11;
inline constexpr int LargeFactorMax = 19;
inline constexpr int SmallFactorMin = 3;
inline constexpr int SmallFactorMax = 9;

GrownUpQuestion drawGrownUpQuestion(std::mt19937& random);

// Whether `typed` is the product: digits, blanks around them allowed.
bool isRightAnswer(const GrownUpQuestion& question, std::string_view typed);

}  // namespace zorvik
