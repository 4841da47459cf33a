#include "record/utc_text.h"

#include <ctime>

namespace zorvik {
namespace {

// A moment cut to its second by a broken-down time, gmtime_r or localtime_r.
std::string timeText(std::int64_t msSinceEpoch, const char* format,
                     std::tm* (*brokenDown)(const std::time_t*, std::tm*)) {
  // Rounded down, not towards zero: 1 ms before 1970 is 23:59:59 of the day before.
  const std::int64_t seconds = msSinceEpoch / 1000 - (msSinceEpoch % 1000 < 0 ? 1 : 0);
  const std::time_t time = static_cast<std::time_t>(seconds);
  std::tm parts{};
  brokenDown(&time, &parts);
  char text[64];
  const std::size_t length = std::strftime(text, sizeof text, format, &parts);
  return std::string(text, length);
}

}  // namespace

std::string utcText(std::int64_t msSinceEpoch, const char* format) {
  return timeText(msSinceEpoch, format, gmtime_r);
}

std::string localTimeText(std::int64_t msSinceEpoch, const char* format) {
  return timeText(msSinceEpoch, format, localtime_r);
}

}  // namespace zorvik
