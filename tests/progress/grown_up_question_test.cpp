// The product a grown-up answers before the grown-ups' windows open.

#include "grown_ups_lock/grown_up_question.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace zorvik::testing {
namespace {

bool within(int value, int low, int high) { return value >= low && value <= high; }

// One factor always beyond the tables a child plays, the other inside them,
// in either order, and every such pair can come.
TEST(GrownUpQuestion, OneFactorIsBeyondTheTablesAndEitherComesFirst) {
  std::mt19937 random(7);
  std::set<std::pair<int, int>> drawn;
  for (int i = 0; i < 4000; ++i) {
    const GrownUpQuestion question = drawGrownUpQuestion(random);
    const bool largeFirst = within(question.factorA, LargeFactorMin, LargeFactorMax) &&
                            within(question.factorB, SmallFactorMin, SmallFactorMax);
    const bool largeSecond = within(question.factorB, LargeFactorMin, LargeFactorMax) &&
                             within(question.factorA, SmallFactorMin, SmallFactorMax);
    ASSERT_TRUE(largeFirst || largeSecond) << question.factorA << " x " << question.factorB;
    drawn.insert({question.factorA, question.factorB});
  }
  const std::size_t pairs =
      (LargeFactorMax - LargeFactorMin + 1) * (SmallFactorMax - SmallFactorMin + 1);
  EXPECT_EQ(drawn.size(), 2 * pairs);
}

TEST(GrownUpQuestion, OnlyTheProductInDigitsIsRight) {
  const GrownUpQuestion question{17, 6};
  const struct {
    std::string typed;
    bool right;
  } cases[] = {
      {"102", true},   {" 102 ", true}, {"\t102", true},  {"101", false}, {"1020", false},
      {"10 2", false}, {"-102", false}, {"+102", false},  {"", false},    {"   ", false},
      {"abc", false},  {"١٠٢", false},  {"102.0", false},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(isRightAnswer(question, each.typed), each.right) << '"' << each.typed << '"';
  }
}

}  // namespace
}  // namespace zorvik::testing
