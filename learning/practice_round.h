#pragma once

// Which nine facts a practice round asks, from where each fact stands.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "learning/fact_review.h"

namespace zorvik {

inline constexpr int QuestionsInPracticeRound = 9;  // the nine inner cells, as in a table
// A child takes in about 3 to 4 new facts in a session: at most three facts a
// round are wrong lately or never asked, while other facts can fill the rest.
inline constexpr int MostHardFactsInRound = 3;

struct PracticeFact {
  int factorA = 0;
  int factorB = 0;
};
using PracticeRound = std::array<PracticeFact, QuestionsInPracticeRound>;

// Nine facts with nine different products, taken in this order: facts still
// learning (the most wrong first tries lately first), right but slow ones,
// facts due for review (the one whose wait would first outgrow its gap
// first), facts never asked (the lowest table first), then the least recently
// answered. `facts` holds every fact of the tables.
PracticeRound choosePracticeRound(const std::vector<FactReview>& facts, std::int64_t today,
                                  std::int64_t limitMs);

// The facts that need practice, learning ones, then right but slow ones, in
// the order a round takes them, at most `limit`: the parent's list.
std::vector<FactReview> factsNeedingPractice(const std::vector<FactReview>& facts,
                                             std::int64_t today, std::int64_t limitMs,
                                             std::size_t limit);

}  // namespace zorvik
