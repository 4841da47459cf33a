#pragma once

// One player's facts judged answer by answer, in the order the answers were
// given: the replay of a record's answers and the class view both judge so.

#include <cstdint>
#include <optional>
#include <vector>

#include "learning/fact_review.h"

namespace zorvik {

class FactJudge {
 public:
  explicit FactJudge(std::int64_t limitMs);

  // An answer to a fact outside the tables is passed over.
  void add(const FactAnswer& answer);
  // Every fact of the tables, by factor_a, then factor_b.
  const std::vector<FactReview>& reviews() const { return reviews_; }

 private:
  std::int64_t limitMs_;
  std::vector<FactReview> reviews_;
  std::optional<FactAnswer> previous_;
};

}  // namespace zorvik
