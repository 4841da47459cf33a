/*
 * Lists the facts in the order factIndex computes, so the two must change together.
 */
#include "learning/facts.h"

namespace zorvik {

std::vector<FactSummary> unaskedFacts() {
  std::vector<FactSummary> facts;
  facts.reserve(FactCount);
  for (int a = FirstTable; a <= LastTable; ++a) {
    for (int b = 1; b <= FactorsPerTable; ++b) facts.push_back({.factorA = a, .factorB = b});
  }
  return facts;
}

}  // namespace zorvik
