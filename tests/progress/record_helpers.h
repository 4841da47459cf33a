/*
 * Makes recorded answers, finds a fact in the record's lists and looks at the files a record
 * leaves on disk. The lookups rely on the lists being ordered by table, then by second factor.
 */
#pragma once

// Answers and facts made short for the record's tests.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "learning/fact_review.h"
#include "learning/facts.h"

namespace zorvik::testing {

// 2026-12-14 15:00:00 UTC
inline constexpr std::int64_t At = 1797260400000;
inline constexpr std::int64_t DayMs = 86'400'000;

// Whether it is right is worked out: 54 for 7 x 8 is recorded as wrong.
inline RecordedAnswer answer(int a, int b, int given, std::int64_t answerMs, std::int64_t at,
                             int stage = 1) {
  return {{stage, a, b, given, given == a * b, answerMs}, at};
}

// 7 x 8 is at (7 - 2) * 9 + 8 - 1 = 52. The reference points into the list, so copy it from a
// temporary one.
inline const FactSummary& fact(const std::vector<FactSummary>& facts, int a, int b) {
  return facts.at(static_cast<std::size_t>((a - FirstTable) * FactorsPerTable + b - 1));
}

inline const FactReview& fact(const std::vector<FactReview>& facts, int a, int b) {
  return facts.at(static_cast<std::size_t>((a - FirstTable) * FactorsPerTable + b - 1));
}

inline std::string readAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

inline std::vector<std::string> filesBeside(const std::filesystem::path& file) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace zorvik::testing
