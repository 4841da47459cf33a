// A fact's state and schedule from its answers, and the facts a practice round
// takes, on days given as numbers.

#include "progress/fact_review.h"

#include <gtest/gtest.h>

#include <set>

#include "progress/practice_round.h"

namespace zorvik::testing {
namespace {

constexpr std::int64_t Day = 20000;
constexpr std::int64_t Quick = 2000;
constexpr std::int64_t Slow = 9000;

struct Answer {
  bool right;
  std::int64_t ms;
  std::int64_t day = Day;
};

FactReview answered(std::initializer_list<Answer> answers, FactReview fact = {7, 8}) {
  for (const Answer& a : answers) {
    fact = afterAnswer(fact, a.right, a.ms, a.day * 86'400'000, a.day, DefaultTimeLimitMs);
  }
  return fact;
}

TEST(FactState, FollowsFromEnoughEvidence) {
  struct Case {
    const char* name;
    std::initializer_list<Answer> answers;
    FactState state;
  };
  const Case cases[] = {
      {"never asked", {}, FactState::NotAsked},
      {"one wrong answer", {{false, Quick}}, FactState::Learning},
      {"one quick right answer", {{true, Quick}}, FactState::Learning},
      {"one slow right answer", {{true, Slow}}, FactState::Slow},
      {"right lately, over the limit",
       {{false, Quick}, {true, Slow}, {true, Slow}},
       FactState::Slow},
      {"2 of the last 3 quick and right",
       {{true, Quick}, {false, Quick}, {true, Quick}},
       FactState::Known},
      {"right at the limit",
       {{true, DefaultTimeLimitMs}, {true, DefaultTimeLimitMs}},
       FactState::Known},
      {"an old slip is past",
       {{false, Quick}, {true, Quick}, {true, Quick}, {true, Quick}},
       FactState::Known},
      {"two wrong of the last 3",
       {{true, Quick}, {false, Quick}, {false, Quick}},
       FactState::Learning},
      {"known on one day only", {{true, Quick}, {true, Quick}, {true, Quick}}, FactState::Known},
      {"known on two days",
       {{true, Quick}, {true, Quick}, {true, Quick, Day + 1}},
       FactState::Mastered},
      {"mastered, then two slips",
       {{true, Quick}, {true, Quick}, {true, Quick, Day + 1}, {false, Quick}, {false, Quick}},
       FactState::Learning},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(stateOf(answered(c.answers), DefaultTimeLimitMs), c.state);
  }
  EXPECT_EQ(stateOf(answered({{true, Slow}, {true, Slow}}), NoTimeLimit), FactState::Known);
}

TEST(FactSchedule, MovesUpABoxWhenDueAndStartsAgainAfterAWrongAnswer) {
  FactReview fact = answered({{true, Quick}});
  EXPECT_EQ(fact.box, 1);
  EXPECT_EQ(fact.dueDay, Day + 1);
  // Early: the schedule stays.
  fact = answered({{true, Quick}}, fact);
  EXPECT_EQ(fact.box, 1);
  EXPECT_EQ(fact.dueDay, Day + 1);
  // Slow when due: the same box, again after its gap.
  fact = answered({{true, Slow, Day + 1}}, fact);
  EXPECT_EQ(fact.box, 1);
  EXPECT_EQ(fact.dueDay, Day + 2);
  std::int64_t day = Day + 2;
  for (const std::int64_t gap : {3, 7, 14, 14}) {
    fact = answered({{true, Quick, day}}, fact);
    EXPECT_EQ(fact.dueDay, day + gap);
    EXPECT_FALSE(isDue(fact, day + gap - 1));
    day += gap;
  }
  EXPECT_EQ(fact.box, LastBox);
  fact = answered({{false, Quick, day}}, fact);
  EXPECT_EQ(fact.box, 0);
  EXPECT_TRUE(isDue(fact, day));
  EXPECT_TRUE(wrongLately(fact));
}

std::vector<FactReview> factsWith(std::initializer_list<FactReview> asked) {
  std::vector<FactReview> facts = unaskedReviews();
  for (const FactReview& fact : asked) {
    facts[static_cast<std::size_t>((fact.factorA - 2) * 9 + fact.factorB - 1)] = fact;
  }
  return facts;
}

std::set<int> productsOf(const PracticeRound& round) {
  std::set<int> products;
  for (const PracticeFact& f : round) products.insert(f.factorA * f.factorB);
  return products;
}

TEST(PracticeRound, AFirstRoundAsksTheLowestTable) {
  const PracticeRound round = choosePracticeRound(unaskedReviews(), Day, DefaultTimeLimitMs);
  for (int b = 1; b <= 9; ++b) {
    EXPECT_EQ(round[static_cast<std::size_t>(b - 1)].factorA, 2);
    EXPECT_EQ(round[static_cast<std::size_t>(b - 1)].factorB, b);
  }
}

TEST(PracticeRound, TakesWrongThenDueThenSlowAndAtMostThreeHardFacts) {
  const auto known = [](int a, int b, std::int64_t due) {
    FactReview f = answered({{true, Quick, Day - 20}, {true, Quick, Day - 20}}, {a, b});
    f.dueDay = due;
    return f;
  };
  std::vector<FactReview> facts = factsWith({
      answered({{false, Quick}, {false, Quick}}, {7, 8}),
      answered({{false, Quick}, {true, Slow}}, {6, 7}), answered({{false, Quick}}, {8, 9}),
      answered({{false, Quick}}, {9, 9}), known(3, 3, Day - 2), known(4, 7, Day),
      answered({{true, Slow}, {true, Slow}}, {5, 5}), known(2, 3, Day + 5),
      known(3, 2, Day - 5),  // the same product as 2 x 3, and due
  });
  // Known facts not due, enough to fill the round without more hard ones.
  for (int b = 1; b <= 7; ++b)
    facts[static_cast<std::size_t>(7 * 9 + b - 1)] = known(9, b, Day + 3);
  const PracticeRound round = choosePracticeRound(facts, Day, DefaultTimeLimitMs);
  const std::vector<std::pair<int, int>> firstSix = {{7, 8}, {6, 7}, {8, 9},
                                                     {3, 2}, {3, 3}, {4, 7}};
  for (std::size_t i = 0; i < firstSix.size(); ++i) {
    EXPECT_EQ(std::make_pair(round[i].factorA, round[i].factorB), firstSix[i]) << i;
  }
  EXPECT_EQ(round[6].factorA * round[6].factorB, 25);  // the slow fact
  EXPECT_EQ(round[7].factorA * round[7].factorB, 18);  // 9 x 1 has the product of 3 x 3
  EXPECT_EQ(productsOf(round).size(), 9u);
  int hard = 0;
  for (const PracticeFact& f : round) {
    const FactReview& fact = facts[static_cast<std::size_t>((f.factorA - 2) * 9 + f.factorB - 1)];
    if (fact.tries == 0 || wrongLately(fact)) ++hard;
  }
  EXPECT_EQ(hard, MostHardFactsInRound);
}

}  // namespace
}  // namespace zorvik::testing
