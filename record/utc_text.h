#pragma once

#include <cstdint>
#include <string>

namespace zorvik {

// A moment as UTC text by a strftime format: "%Y-%m-%dT%H:%M:%SZ" gives
// "2026-12-14T18:06:30Z". A moment before 1970 keeps its own second.
std::string utcText(std::int64_t msSinceEpoch, const char* format);
// The same in the local time of the machine: "%Y-%m-%d" gives the date the
// family lives.
std::string localTimeText(std::int64_t msSinceEpoch, const char* format);

}  // namespace zorvik
