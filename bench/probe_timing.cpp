/*
 * Times runs on the steady clock and finds their median.
 */
#include "probe_timing.h"

#include <algorithm>

namespace zorvik::bench {

double millisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  // Needs at least one value; with 4, indexes 1 and 2 are averaged.
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace zorvik::bench
