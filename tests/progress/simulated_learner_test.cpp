// A model child plays two practice rounds a day, in virtual time, from knowing
// no fact at all: the schedule must bring every fact to mastered, and bring
// each fact back before it waits longer than its gap.

#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <optional>
#include <random>

#include "learning/fact_review.h"
#include "learning/practice_round.h"

namespace zorvik::testing {
namespace {

// The model: a fact is learnt after right answers on LearningDays different
// days; a learnt fact is forgotten now and then. A fact not learnt is first
// clicked wrong, then found: after a search of the board by one child, at
// once by another who guesses among the cells left; a learnt one is answered
// at once.
constexpr int LearningDays = 2;
constexpr double ForgettingPerDay = 0.02;
constexpr std::int64_t SearchMs = 9000;
constexpr std::int64_t QuickMs = 2500;
constexpr int RoundsPerDay = 2;

// From the model: a fact is wrong among its latest three first tries for about
// five rounds after it is first asked (two days to learn it, then three right
// answers), and a round holds at most three such facts or new ones, so about
// 72 * 5 / 3 = 120 rounds, 60 days of two rounds, bring every fact in; two
// more days make the last ones mastered, and forgotten facts take a few more.
constexpr int DaysToMasteryBound = 70;

struct ModelChild {
  std::mt19937 random{7};
  std::map<int, int> rightDays;  // by fact: the days a right answer was seen
  std::map<int, std::int64_t> lastRightDay;

  static int key(const PracticeFact& f) { return f.factorA * 10 + f.factorB; }
  bool knows(const PracticeFact& f) { return rightDays[key(f)] >= LearningDays; }

  void seeRightAnswer(const PracticeFact& f, std::int64_t day) {
    if (lastRightDay.contains(key(f)) && lastRightDay[key(f)] == day) return;
    lastRightDay[key(f)] = day;
    ++rightDays[key(f)];
  }
  void sleep() {
    std::bernoulli_distribution forgets(ForgettingPerDay);
    for (auto& [fact, days] : rightDays) {
      if (days >= LearningDays && forgets(random)) days = LearningDays - 1;
    }
  }
};

// A fact in the first box comes back the same day after a wrong answer, and
// the next day after a slow right one.
std::int64_t gapOf(const FactReview& fact) {
  return std::max<std::int64_t>(1, BoxGapDays[static_cast<std::size_t>(fact.box)]);
}

class SimulatedLearner : public ::testing::TestWithParam<std::int64_t> {};

// A fact due on a day may wait past it, when more facts with its product are
// due than rounds are played, but never longer than its own gap. The child's
// retries, slow or quick, change none of it.
TEST_P(SimulatedLearner, MastersEveryFactWithinTheBoundAndNoFactWaitsPastItsGap) {
  const std::int64_t retryMs = GetParam();
  std::vector<FactReview> facts = unaskedReviews();
  ModelChild child;
  std::map<int, int> masteredOn;
  constexpr std::int64_t FirstDay = 20000;
  // How much longer than its gap a fact waited past its due day, at most.
  std::int64_t lateBeyondGap = 0;

  std::optional<FactAnswer> previous;
  int day = 0;
  for (; day < 2 * DaysToMasteryBound && masteredOn.size() < facts.size(); ++day) {
    const std::int64_t today = FirstDay + day;
    for (int round = 0; round < RoundsPerDay; ++round) {
      const PracticeRound asked = choosePracticeRound(facts, today, DefaultTimeLimitMs);
      for (const PracticeFact& question : asked) {
        FactReview& fact =
            facts[static_cast<std::size_t>((question.factorA - 2) * 9 + question.factorB - 1)];
        if (fact.tries > 0 && today > fact.dueDay) {
          lateBeyondGap = std::max(lateBeyondGap, today - fact.dueDay - gapOf(fact));
        }
        const std::int64_t at = (today * 24 + 17) * 3600'000 + round * 600'000;
        const auto click = [&](bool right, std::int64_t ms) {
          const FactAnswer given{question.factorA, question.factorB, right, ms, at + ms};
          fact =
              afterAnswer(fact, given, previous ? &*previous : nullptr, today, DefaultTimeLimitMs);
          previous = given;
        };
        if (child.knows(question)) {
          click(true, QuickMs);
        } else {
          click(false, SearchMs / 2);
          click(true, retryMs);
        }
        child.seeRightAnswer(question, today);
        if (stateOf(fact, DefaultTimeLimitMs) == FactState::Mastered) {
          masteredOn.try_emplace(ModelChild::key(question), day + 1);
        }
      }
    }
    child.sleep();
  }

  int lastMastered = 0;
  for (const auto& [fact, on] : masteredOn) lastMastered = std::max(lastMastered, on);
  std::cout << "every fact mastered by day " << lastMastered << '\n';
  EXPECT_EQ(masteredOn.size(), facts.size());
  EXPECT_LE(lastMastered, DaysToMasteryBound);
  EXPECT_LE(lateBeyondGap, 0);
}

INSTANTIATE_TEST_SUITE_P(Retries, SimulatedLearner, ::testing::Values(SearchMs, QuickMs / 2),
                         [](const auto& info) {
                           return std::string(info.param == SearchMs ? "SearchesTheBoard"
                                                                     : "GuessesAtOnce");
                         });

}  // namespace
}  // namespace zorvik::testing
