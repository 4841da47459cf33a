/*
 * Turns fact summaries and their reviews into CSV text, one comma-separated line per fact under a
 * fixed header.
 */
#include "exports/progress_csv.h"

#include <array>
#include <sstream>

#include "record/utc_text.h"

namespace zorvik {
namespace {

// Indexed by the numeric value of FactState, so the order here must follow the enumerators.
constexpr std::array<const char*, FactStateCount> StateCodes = {
    "not_asked", "learning", "slow", "right_so_far", "known", "mastered"};

}  // namespace

std::string factCsvRow(const FactSummary& fact, FactState state) {
  std::ostringstream out;
  out << fact.factorA << ',' << fact.factorB << ',' << fact.answers << ',' << fact.right << ','
      << fact.wrong() << ',';
  // A missing median or time leaves its field empty but keeps its comma, so the state stays in the
  // eighth column.
  if (fact.medianAnswerMs) out << *fact.medianAnswerMs;
  out << ',';
  if (fact.lastAnsweredMs) out << utcText(*fact.lastAnsweredMs, "%Y-%m-%dT%H:%M:%SZ");
  out << ',' << StateCodes[static_cast<std::size_t>(state)];
  return out.str();
}

std::string progressCsv(const std::vector<FactSummary>& facts,
                        const std::vector<FactReview>& reviews, std::int64_t limitMs) {
  std::string csv = std::string(FactCsvColumns) + '\n';
  // Pairs the lists by index and stops at the end of the shorter one.
  for (std::size_t i = 0; i < facts.size() && i < reviews.size(); ++i) {
    csv += factCsvRow(facts[i], stateOf(reviews[i], limitMs)) + '\n';
  }
  return csv;
}

}  // namespace zorvik
