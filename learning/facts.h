#pragma once

// The facts of the tables, and what the answers to one of them add up to.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace zorvik {

// The facts of the tables 2 to 9: factor_a 2..9 by factor_b 1..9.
inline constexpr int FirstTable = 2;
inline constexpr int LastTable = 9;
inline constexpr int FactorsPerTable = 9;
inline constexpr int FactCount = (LastTable - FirstTable + 1) * FactorsPerTable;

constexpr bool isTableFact(std::int64_t factorA, std::int64_t factorB) {
  return factorA >= FirstTable && factorA <= LastTable && factorB >= 1 &&
         factorB <= FactorsPerTable;
}
// Where a fact of the tables stands among all FactCount, by factor_a, then factor_b.
constexpr std::size_t factIndex(std::int64_t factorA, std::int64_t factorB) {
  return static_cast<std::size_t>((factorA - FirstTable) * FactorsPerTable + factorB - 1);
}

struct FactSummary {
  int factorA = 0;
  int factorB = 0;
  std::int64_t answers = 0;
  std::int64_t right = 0;
  std::int64_t wrong() const { return answers - right; }
  std::optional<std::int64_t> medianAnswerMs;
  std::optional<std::int64_t> lastAnsweredMs;
  bool operator==(const FactSummary&) const = default;
};

// Every fact in order, by factor_a, then factor_b, none of them asked yet.
std::vector<FactSummary> unaskedFacts();

}  // namespace zorvik
