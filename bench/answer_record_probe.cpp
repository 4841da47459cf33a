// What recording an answer costs the window's thread: the time of each call
// to the recorder while its own thread writes the answers before to a real
// record on disk, one transaction each.
//
//   zorvik_answer_record_probe <folder> <answers>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "bench_table.h"
#include "record/answer_recorder.h"

namespace zorvik::bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double GoalMs = 0.5;

std::string milliseconds(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f ms", value);
  return text;
}

int run(const std::filesystem::path& folder, int answers) {
  std::vector<double> costs;
  costs.reserve(static_cast<std::size_t>(answers));
  {
    AnswerRecorder recorder(folder / "progress.sqlite", "", std::cerr);
    for (int i = 0; i < answers; ++i) {
      const JudgedAnswer answer{1 + i % 8, 2 + i % 8, 1 + i % 9, 12, i % 5 != 0, 1500};
      const auto start = Clock::now();
      recorder.record(answer);
      costs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
      // A quick child: an answer every 20 ms keeps the writer busy throughout.
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    recorder.waitUntilWritten();
  }
  std::sort(costs.begin(), costs.end());
  const double median = costs[costs.size() / 2];
  const double worst = costs.back();
  const double p99 = costs[costs.size() * 99 / 100];
  std::cerr << "record(): median " << median << " ms, 99th percentile " << p99 << " ms, worst "
            << worst << " ms over " << answers << " answers\n";
  printRow("window thread's cost of recording an answer (median; 99th percentile)",
           milliseconds(median) + "; " + milliseconds(p99), "median < 0.5 ms", median < GoalMs);
  return 0;
}

}  // namespace
}  // namespace zorvik::bench

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::cerr << "usage: zorvik_answer_record_probe <folder> <answers>\n";
    return 2;
  }
  return zorvik::bench::run(argv[1], std::max(1, std::atoi(argv[2])));
}
