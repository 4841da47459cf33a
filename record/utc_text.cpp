#include "record/utc_text.h"

#include <ctime>

namespace zorvik {

std::string utcText(std::int64_t msSinceEpoch, const char* format) {
  // Rounded down, not towards zero: 1 ms before 1970 is 23:59:59 of the day before.
  const std::int64_t seconds = msSinceEpoch / 1000 - (msSinceEpoch % 1000 < 0 ? 1 : 0);
  const std::time_t time = static_cast<std::time_t>(seconds);
  std::tm utc{};
  gmtime_r(&time, &utc);
  char text[64];
  const std::size_t length = std::strftime(text, sizeof text, format, &utc);
  return std::string(text, length);
}

}  // namespace zorvik
