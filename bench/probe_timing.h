#pragma once

// The stopwatch and the middle value that the probes report: the median of the
// runs, which a build running next to us disturbs less than the mean.

#include <chrono>
#include <vector>

namespace zorvik::bench {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start);

// The middle value; the mean of the two middle ones for an even count.
double median(std::vector<double> values);

}  // namespace zorvik::bench
