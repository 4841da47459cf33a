// Moments as UTC text: the export's last_answered and a damaged file's new name.

#include "record/utc_text.h"

#include <gtest/gtest.h>

#include <limits>

namespace zorvik {
namespace {

TEST(UtcText, WritesTheSecondTheMomentFallsIn) {
  constexpr const char* Iso = "%Y-%m-%dT%H:%M:%SZ";
  const struct {
    std::int64_t ms;
    const char* format;
    std::string text;
  } cases[] = {
      {0, Iso, "1970-01-01T00:00:00Z"},
      {1797260400000, Iso, "2026-12-14T15:00:00Z"},
      {1797260400999, Iso, "2026-12-14T15:00:00Z"},
      {1797260400000, "%Y%m%dT%H%M%SZ", "20261214T150000Z"},
      {-1, Iso, "1969-12-31T23:59:59Z"},
      {-1000, Iso, "1969-12-31T23:59:59Z"},
      {-1001, Iso, "1969-12-31T23:59:58Z"},
      // A damaged record may hold any number at all.
      {std::numeric_limits<std::int64_t>::max(), Iso, "292278994-08-17T07:12:55Z"},
      {std::numeric_limits<std::int64_t>::min(), Iso, "-292275055-05-16T16:47:04Z"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(utcText(c.ms, c.format), c.text) << c.ms;
  }
}

}  // namespace
}  // namespace zorvik
