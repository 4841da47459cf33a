/*
 * Builds CSV text from fact summaries, in the order given, with a newline after the header and
 * after each row.
 */
#include "progress/progress_csv.h"

#include <sstream>

#include "progress/utc_text.h"

namespace zorvik {

std::string factCsvRow(const FactSummary& fact) {
  std::ostringstream out;
  out << fact.factorA << ',' << fact.factorB << ',' << fact.answers << ',' << fact.right << ','
      << fact.wrong() << ',';
  // A missing median leaves its field empty, but the comma after it still goes out, so the row
  // keeps its columns.
  if (fact.medianAnswerMs) out << *fact.medianAnswerMs;
  out << ',';
  if (fact.lastAnsweredMs) out << utcText(*fact.lastAnsweredMs, "%Y-%m-%dT%H:%M:%SZ");
  return out.str();
}

std::string progressCsv(const std::vector<FactSummary>& facts) {
  std::string csv = std::string(FactCsvColumns) + '\n';
  for (const FactSummary& fact : facts) csv += factCsvRow(fact) + '\n';
  return csv;
}

}  // namespace zorvik
