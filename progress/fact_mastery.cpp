/*
 * Ranks facts by the share of their latest answers that were right. needsPractice is the filter
 * that lets the sort read that share without checking it.
 */
#include "progress/fact_mastery.h"

#include <algorithm>

namespace zorvik {

std::optional<double> recentRightShare(const FactSummary& fact) {
  if (fact.recentAnswers == 0) return std::nullopt;
  return static_cast<double>(fact.recentRight) / fact.recentAnswers;
}

bool rightLately(const FactSummary& fact) {
  return fact.recentAnswers > 0 && fact.recentRight == fact.recentAnswers;
}

bool needsPractice(const FactSummary& fact) { return fact.recentRight < fact.recentAnswers; }

std::vector<FactSummary> factsNeedingPractice(const std::vector<FactSummary>& facts,
                                              std::size_t limit) {
  std::vector<FactSummary> needing;
  for (const FactSummary& fact : facts) {
    if (needsPractice(fact)) needing.push_back(fact);
  }
  // Each fact here has a recent wrong answer, so recentAnswers is above zero and both dereferences
  // hold. 3 right of 5 (0.6) goes before 4 of 5 (0.8), and full ties keep their input order.
  std::stable_sort(needing.begin(), needing.end(), [](const auto& a, const auto& b) {
    const double shareA = *recentRightShare(a);
    const double shareB = *recentRightShare(b);
    if (shareA != shareB) return shareA < shareB;
    return a.wrong() > b.wrong();
  });
  if (needing.size() > limit) needing.resize(limit);
  return needing;
}

}  // namespace zorvik
