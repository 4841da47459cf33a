#pragma once

#include <string>
#include <vector>

#include "progress/recorded_answer.h"

namespace zorvik {

// The columns of a fact's row, and its row.
inline constexpr const char* FactCsvColumns =
    "factor_a,factor_b,answers,right,wrong,median_answer_ms,last_answered";
std::string factCsvRow(const FactSummary& fact);

// The header and one row per fact, for a spreadsheet:
// factor_a,factor_b,answers,right,wrong,median_answer_ms,last_answered
// with last_answered in UTC, as "2026-12-14T18:06:30Z".
std::string progressCsv(const std::vector<FactSummary>& facts);

}  // namespace zorvik
