/*
 * Feeds each answer to its fact's review together with the answer before it.
 */
#include "learning/fact_judge.h"

#include "learning/facts.h"
#include "learning/local_day.h"

namespace zorvik {

FactJudge::FactJudge(std::int64_t limitMs) : limitMs_(limitMs), reviews_(unaskedReviews()) {}

void FactJudge::add(const FactAnswer& answer) {
  if (!isTableFact(answer.factorA, answer.factorB)) return;
  FactReview& fact = reviews_[factIndex(answer.factorA, answer.factorB)];
  fact = afterAnswer(fact, answer, previous_ ? &*previous_ : nullptr,
                     localDayNumber(answer.answeredAtMs), limitMs_);
  // Stored after the judging; any earlier, a wrong answer would pass as a retry of itself.
  previous_ = answer;
}

}  // namespace zorvik
