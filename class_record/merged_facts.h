#pragma once

#include <vector>

#include "class_record/file_answers.h"
#include "progress/recorded_answer.h"

namespace zorvik {

// Every fact of one child from his answers out of every file that holds him,
// in the order they came: an answer found in several files (the same moment,
// fact and number given) counts once. The figures are those the record gives
// of a single file.
std::vector<FactSummary> mergedFacts(std::vector<ClassAnswer> answers);

}  // namespace zorvik
