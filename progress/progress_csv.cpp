#include "progress/progress_csv.h"

#include <sstream>

#include "progress/utc_text.h"

namespace zorvik {

std::string progressCsv(const std::vector<FactSummary>& facts) {
  std::ostringstream out;
  out << "factor_a,factor_b,answers,right,wrong,median_answer_ms,last_answered\n";
  for (const FactSummary& fact : facts) {
    out << fact.factorA << ',' << fact.factorB << ',' << fact.answers << ',' << fact.right << ','
        << fact.wrong() << ',';
    if (fact.medianAnswerMs) out << *fact.medianAnswerMs;
    out << ',';
    if (fact.lastAnsweredMs) out << utcText(*fact.lastAnsweredMs, "%Y-%m-%dT%H:%M:%SZ");
    out << '\n';
  }
  return out.str();
}

}  // namespace zorvik
