#pragma once

// How well a fact is known, read off its latest answers: the question stays
// until it is answered right, so five right answers in a row are five times
// the fact was right at the first try.

#include <optional>
#include <vector>

#include "progress/recorded_answer.h"

namespace zorvik {

// From 0 (every latest answer wrong) to 1 (right at the first try lately);
// nothing for a fact not asked yet.
std::optional<double> recentRightShare(const FactSummary& fact);

// Every one of the fact's latest answers was right; a fact asked at least once.
bool rightLately(const FactSummary& fact);
// A wrong answer among the fact's latest ones.
bool needsPractice(const FactSummary& fact);

// The facts with a wrong answer among their latest ones, the worst first (the
// biggest share wrong lately, then the most wrong answers of all), at most
// `limit` of them.
std::vector<FactSummary> factsNeedingPractice(const std::vector<FactSummary>& facts,
                                              std::size_t limit);

}  // namespace zorvik
