#pragma once

// Keeps each benchmark's time by name, so a table can set them side by side:
// the median of the repetitions when there are several, which a build running
// next to us disturbs less than the mean.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace zorvik::bench {

class TimeKeeper : public benchmark::ConsoleReporter {
 public:
  // Plain text: colour codes would run into the rows printed after the runs.
  TimeKeeper() : ConsoleReporter(OO_Tabular) {}

  std::map<std::string, double> millisecondsByName;

  void ReportRuns(const std::vector<Run>& runs) override;
};

}  // namespace zorvik::bench
