#pragma once

// What the record keeps of an answer, and how many it kept on a day.

#include <cstdint>

#include "game/ports.h"
#include "learning/facts.h"

namespace zorvik {

struct RecordedAnswer {
  JudgedAnswer judged;
  std::int64_t answeredAtMs = 0;  // milliseconds since 1970-01-01 UTC
};

struct DayCount {
  std::int64_t dayStartMs = 0;  // the local midnight that starts the day
  std::int64_t answers = 0;
};

}  // namespace zorvik
