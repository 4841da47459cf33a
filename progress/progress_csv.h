#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "progress/recorded_answer.h"

namespace zorvik {

// The header and one row per fact, for a spreadsheet:
// factor_a,factor_b,answers,right,wrong,median_answer_ms,last_answered
void writeProgressCsv(std::ostream& out, const std::vector<FactSummary>& facts);

// "2026-12-14T18:06:30Z"
std::string isoUtc(std::int64_t msSinceEpoch);

}  // namespace zorvik
