#pragma once

// Days as the family lives them: from one local midnight to the next.

#include <cstdint>

namespace zorvik {

// The local midnight that starts the day holding `ms` (milliseconds since
// 1970-01-01 UTC).
std::int64_t localDayStart(std::int64_t ms);

// The day after the one that starts at `dayStartMs`, found past any change of
// the clocks.
std::int64_t nextDayStart(std::int64_t dayStartMs);

// The local date of `ms` as a count of days since 1970-01-01: one more each
// day, whatever the clocks do.
std::int64_t localDayNumber(std::int64_t ms);

}  // namespace zorvik
