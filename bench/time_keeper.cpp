/*
 * Prints the runs as usual, then stores one time per benchmark name.
 */
#include "time_keeper.h"

namespace zorvik::bench {

void TimeKeeper::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
    if (median || run.run_type == Run::RT_Iteration) {
      // A later entry replaces an earlier one of the same name, so a median reported after its
      // repetitions stays.
      millisecondsByName[run.run_name.str()] = run.GetAdjustedRealTime();
    }
  }
}

}  // namespace zorvik::bench
