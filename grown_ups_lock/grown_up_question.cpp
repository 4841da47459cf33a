#include "grown_ups_lock/grown_up_question.h"

#include <utility>

namespace zorvik {
namespace {

int between(std::mt19937& random, int low, int high) {
  return std::uniform_int_distribution<int>(low, high)(random);
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

GrownUpQuestion drawGrownUpQuestion(std::mt19937& random) {
  GrownUpQuestion question{between(random, LargeFactorMin, LargeFactorMax),
                           between(random, SmallFactorMin, SmallFactorMax)};
  if (between(random, 0, 1) == 1) std::swap(question.factorA, question.factorB);
  return question;
}

bool isRightAnswer(const GrownUpQuestion& question, std::string_view typed) {
  while (!typed.empty() && isBlank(typed.front())) typed.remove_prefix(1);
  while (!typed.empty() && isBlank(typed.back())) typed.remove_suffix(1);
  // No product here has more than three digits; a longer answer is wrong
  // without being read as a number that could overflow.
  if (typed.empty() || typed.size() > 3) return false;
  int value = 0;
  for (const char c : typed) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return value == question.factorA * question.factorB;
}

}  // namespace zorvik
