// A fact's state and schedule from its answers, and the facts a practice round
// takes, on days given as numbers.

#include "learning/fact_review.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "learning/practice_round.h"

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

FactAnswer toFact(const FactReview& fact, const Answer& a) {
  return {fact.factorA, fact.factorB, a.right, a.ms, a.day * 86'400'000};
}

// Each answer a first try, as when every one is a new question.
FactReview answered(std::initializer_list<Answer> answers, FactReview fact = {7, 8}) {
  for (const Answer& a : answers) {
    fact = afterAnswer(fact, toFact(fact, a), nullptr, a.day, DefaultTimeLimitMs);
  }
  return fact;
}

// The clicks as the child gives them, one after the other: a click after a
// wrong one is a retry at the same question.
FactReview clicked(std::initializer_list<Answer> clicks, FactReview fact = {7, 8}) {
  std::optional<FactAnswer> previous;
  for (const Answer& a : clicks) {
    const FactAnswer given = toFact(fact, a);
    fact = afterAnswer(fact, given, previous ? &*previous : nullptr, a.day, DefaultTimeLimitMs);
    previous = given;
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
      {"one quick right answer", {{true, Quick}}, FactState::RightSoFar},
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

// Only the first try at a question judges the fact: the clicks after a wrong
// one are retries, counted and passed over.
TEST(FactState, IsJudgedByFirstTriesAlone) {
  struct Case {
    const char* name;
    std::initializer_list<Answer> clicks;
    FactState state;
    int tries;
  };
  const Case cases[] = {
      {"wrong, then right at once", {{false, Quick}, {true, Quick}}, FactState::Learning, 1},
      {"wrong twice, then right",
       {{false, Quick}, {false, Quick}, {true, Quick}},
       FactState::Learning,
       1},
      {"wrong-right, wrong-right",
       {{false, Quick}, {true, Quick}, {false, Quick}, {true, Quick}},
       FactState::Learning,
       2},
      {"wrong-right on three days",
       {{false, Quick},
        {true, Quick},
        {false, Quick, Day + 1},
        {true, Quick, Day + 1},
        {false, Quick, Day + 2},
        {true, Quick, Day + 2}},
       FactState::Learning,
       3},
      {"right, then wrong-right the next day",
       {{true, Quick}, {false, Quick, Day + 1}, {true, Quick, Day + 1}},
       FactState::Learning,
       2},
      {"wrong-right, then right on the next two days",
       {{false, Quick}, {true, Quick}, {true, Quick, Day + 1}, {true, Quick, Day + 2}},
       FactState::Known,
       3},
      {"right-right-right over three days",
       {{true, Quick}, {true, Quick, Day + 1}, {true, Quick, Day + 2}},
       FactState::Mastered,
       3},
      {"right but slow after a wrong one, twice",
       {{false, Quick}, {true, Slow}, {false, Quick}, {true, Slow}},
       FactState::Learning,
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const FactReview fact = clicked(c.clicks);
    EXPECT_EQ(stateOf(fact, DefaultTimeLimitMs), c.state);
    EXPECT_EQ(fact.tries, c.tries);
    EXPECT_EQ(fact.answers, static_cast<std::int64_t>(c.clicks.size()));
  }
}

// A retry right a second after the wrong answer leaves the fact in the first
// box, due again the same day.
TEST(FactSchedule, AWrongFirstTryComesBackTheSameDayWhateverTheRetry) {
  const FactReview known = answered({{true, Quick, Day - 3}, {true, Quick, Day - 2}});
  const FactReview fact = clicked({{false, Quick}, {true, Quick}}, known);
  EXPECT_EQ(fact.box, 0);
  EXPECT_TRUE(isDue(fact, Day));
  EXPECT_EQ(fact.lastAnsweredMs, Day * 86'400'000);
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
  EXPECT_GT(wrongFirstTries(fact), 0);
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

// The facts the parent's list shows come first, learning, then slow, so that
// "Practise these now" deals them; then the facts due for review.
TEST(PracticeRound, TakesLearningThenSlowThenDueAndAtMostThreeHardFacts) {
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
  const std::vector<std::pair<int, int>> firstSeven = {{7, 8}, {6, 7}, {8, 9}, {5, 5},
                                                       {3, 2}, {3, 3}, {4, 7}};
  for (std::size_t i = 0; i < firstSeven.size(); ++i) {
    EXPECT_EQ(std::make_pair(round[i].factorA, round[i].factorB), firstSeven[i]) << i;
  }
  EXPECT_EQ(round[7].factorA * round[7].factorB, 18);  // 9 x 1 has the product of 3 x 3

  std::vector<std::pair<int, int>> listed;
  for (const FactReview& f : factsNeedingPractice(facts, Day, DefaultTimeLimitMs, 9)) {
    listed.emplace_back(f.factorA, f.factorB);
  }
  EXPECT_EQ(listed, (std::vector<std::pair<int, int>>{{7, 8}, {6, 7}, {8, 9}, {9, 9}, {5, 5}}));
  EXPECT_EQ(productsOf(round).size(), 9u);
  int hard = 0;
  for (const PracticeFact& f : round) {
    const FactReview& fact = facts[static_cast<std::size_t>((f.factorA - 2) * 9 + f.factorB - 1)];
    if (fact.tries == 0 || wrongFirstTries(fact) > 0) ++hard;
  }
  EXPECT_EQ(hard, MostHardFactsInRound);
}

}  // namespace
}  // namespace zorvik::testing
