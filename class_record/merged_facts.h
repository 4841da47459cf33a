#pragma once

#include <cstdint>
#include <vector>

#include "class_record/file_answers.h"
#include "learning/fact_review.h"
#include "learning/facts.h"

namespace zorvik {

struct MergedFacts {
  std::vector<FactSummary> facts;   // all FactCount, by factor_a, then factor_b
  std::vector<FactReview> reviews;  // the same facts judged as the child's own record judges them
};

// Every fact of one child from his answers out of every file that holds him,
// in the order they came: an answer found in several files (the same moment,
// fact and number given) counts once. The figures are those the record gives
// of a single file, the facts judged against `limitMs`.
MergedFacts mergedFacts(std::vector<ClassAnswer> answers, std::int64_t limitMs);

}  // namespace zorvik
