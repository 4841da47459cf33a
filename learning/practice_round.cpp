#include "learning/practice_round.h"

#include <algorithm>
#include <set>
#include <tuple>

namespace zorvik {
namespace {

// The facts the grid shows as needing practice come first, so that a round
// started from the parent's list deals the facts on it.
enum class Need { Learning, Slow, Due, NeverAsked, LeastRecent };

Need needOf(const FactReview& fact, std::int64_t today, std::int64_t limitMs) {
  const FactState state = stateOf(fact, limitMs);
  if (state == FactState::Learning) return Need::Learning;
  if (state == FactState::Slow) return Need::Slow;
  if (isDue(fact, today)) return Need::Due;
  if (state == FactState::NotAsked) return Need::NeverAsked;
  return Need::LeastRecent;
}

bool isHard(Need need) { return need == Need::Learning || need == Need::NeverAsked; }

struct Ranked {
  const FactReview* fact;
  Need need;
};

// Within a need: the most wrong first tries lately first; among due facts the one whose
// wait would first grow longer than its gap; the lowest table first; the
// least recently answered first.
auto rankKey(const Ranked& r) {
  const FactReview& f = *r.fact;
  const std::int64_t gap = BoxGapDays[static_cast<std::size_t>(f.box)];
  const std::int64_t due = r.need == Need::Due ? f.dueDay + std::max<std::int64_t>(1, gap) : 0;
  return std::make_tuple(static_cast<int>(r.need), -wrongFirstTries(f), due, f.lastAnsweredMs,
                         f.factorA, f.factorB);
}

std::vector<Ranked> ranked(const std::vector<FactReview>& facts, std::int64_t today,
                           std::int64_t limitMs) {
  std::vector<Ranked> ranked;
  for (const FactReview& fact : facts) ranked.push_back({&fact, needOf(fact, today, limitMs)});
  std::stable_sort(ranked.begin(), ranked.end(),
                   [](const Ranked& a, const Ranked& b) { return rankKey(a) < rankKey(b); });
  return ranked;
}

}  // namespace

std::vector<FactReview> factsNeedingPractice(const std::vector<FactReview>& facts,
                                             std::int64_t today, std::int64_t limitMs,
                                             std::size_t limit) {
  std::vector<FactReview> needing;
  for (const Ranked& r : ranked(facts, today, limitMs)) {
    if (needing.size() == limit) break;
    if (needsPractice(stateOf(*r.fact, limitMs))) needing.push_back(*r.fact);
  }
  return needing;
}

PracticeRound choosePracticeRound(const std::vector<FactReview>& facts, std::int64_t today,
                                  std::int64_t limitMs) {
  const std::vector<Ranked> ranked = zorvik::ranked(facts, today, limitMs);

  PracticeRound round{};
  int taken = 0;
  int hardTaken = 0;
  std::set<int> products;
  std::vector<bool> chosen(ranked.size(), false);
  // First with the cap on hard facts; then, when too few others were there,
  // without it.
  for (const bool capped : {true, false}) {
    for (std::size_t i = 0; i < ranked.size() && taken < QuestionsInPracticeRound; ++i) {
      const FactReview& fact = *ranked[i].fact;
      const bool hard = isHard(ranked[i].need);
      if (chosen[i] || products.contains(fact.factorA * fact.factorB)) continue;
      if (capped && hard && hardTaken == MostHardFactsInRound) continue;
      chosen[i] = true;
      products.insert(fact.factorA * fact.factorB);
      hardTaken += hard ? 1 : 0;
      round[static_cast<std::size_t>(taken++)] = {fact.factorA, fact.factorB};
    }
  }
  return round;
}

}  // namespace zorvik
