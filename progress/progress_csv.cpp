#include "progress/progress_csv.h"

#include <ctime>

namespace zorvik {

std::string isoUtc(std::int64_t msSinceEpoch) {
  const std::time_t seconds = static_cast<std::time_t>(msSinceEpoch / 1000);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

void writeProgressCsv(std::ostream& out, const std::vector<FactSummary>& facts) {
  out << "factor_a,factor_b,answers,right,wrong,median_answer_ms,last_answered\n";
  for (const FactSummary& fact : facts) {
    out << fact.factorA << ',' << fact.factorB << ',' << fact.answers << ',' << fact.right << ','
        << fact.wrong() << ',';
    if (fact.medianAnswerMs) out << *fact.medianAnswerMs;
    out << ',';
    if (fact.lastAnsweredMs) out << isoUtc(*fact.lastAnsweredMs);
    out << '\n';
  }
}

}  // namespace zorvik
