#pragma once

#include <string>
#include <vector>

#include "learning/fact_review.h"
#include "learning/facts.h"

namespace zorvik {

// The columns of a fact's row, and its row.
inline constexpr const char* FactCsvColumns =
    "factor_a,factor_b,answers,right,wrong,median_answer_ms,last_answered,state";
std::string factCsvRow(const FactSummary& fact, FactState state);

// The header and one row per fact, for a spreadsheet:
// factor_a,factor_b,answers,right,wrong,median_answer_ms,last_answered,state
// with last_answered in UTC, as "2026-12-14T18:06:30Z", and the state as one
// of not_asked, learning, slow, right_so_far, known and mastered. `reviews`
// holds the same facts as `facts`, judged against `limitMs`.
std::string progressCsv(const std::vector<FactSummary>& facts,
                        const std::vector<FactReview>& reviews, std::int64_t limitMs);

}  // namespace zorvik
