// Starts the game's first-paint probe and the baseline's in turn, many times,
// and sets their medians side by side: the time from the exec to the first
// painted frame, and the peak resident memory the kernel counted for the
// process. Measured from outside, so the loading of the program and its
// libraries counts, which no clock inside main() could see. With the probe of
// "Who is playing?" given too, it starts in the same rounds and its first
// paint gets a row of its own against the same baseline.
//
//   zorvik_startup_runner <runs> <game probe> <baseline probe> [<picker probe>]

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench_table.h"
#include "probe_timing.h"

extern char** environ;

namespace zorvik::bench {
namespace {

struct Launch {
  double firstPaintMs = 0;
  double peakRssMb = 0;
};

long long monotonicNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

std::string readAll(int fd) {
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;)
    text.append(buffer, static_cast<std::size_t>(n));
  return text;
}

Launch launch(const std::string& program) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) throw std::runtime_error("no pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  char* const arguments[] = {const_cast<char*>(program.c_str()), nullptr};

  const long long startNs = monotonicNs();
  pid_t pid = 0;
  const int failure = posix_spawn(&pid, program.c_str(), &actions, nullptr, arguments, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeEnds[1]);
  if (failure != 0) throw std::runtime_error("cannot start " + program);

  const std::string output = readAll(pipeEnds[0]);
  close(pipeEnds[0]);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);

  long long firstPaintNs = 0;
  std::istringstream lines(output);
  for (std::string word; lines >> word;) {
    if (word == "first_paint_ns") lines >> firstPaintNs;
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || firstPaintNs == 0) {
    throw std::runtime_error(program + " did not report a first paint");
  }
  return {static_cast<double>(firstPaintNs - startNs) / 1e6,
          static_cast<double>(usage.ru_maxrss) / 1024.0};
}

}  // namespace
}  // namespace zorvik::bench

int main(int argc, char* argv[]) {
  using namespace zorvik::bench;
  if (argc != 4 && argc != 5) {
    std::cerr << "usage: " << argv[0] << " <runs> <game probe> <baseline probe> [<picker probe>]\n";
    return 2;
  }
  const int runs = std::stoi(argv[1]);
  const std::string game = argv[2];
  const std::string baseline = argv[3];
  const std::string picker = argc == 5 ? argv[4] : "";

  // One start of each first, so the font cache and the page cache are as warm
  // for the first counted run as for the last.
  launch(game);
  launch(baseline);
  if (!picker.empty()) launch(picker);

  std::vector<double> gameMs, baselineMs, gameMb, baselineMb, pickerMs;
  for (int run = 0; run < runs; ++run) {
    // In turn, so a busy moment of the machine falls on both alike, and each
    // first every other round, so neither always starts just after the other
    // has left the display server.
    const bool gameFirst = run % 2 == 0;
    const Launch first = launch(gameFirst ? game : baseline);
    const Launch second = launch(gameFirst ? baseline : game);
    const Launch& ofGame = gameFirst ? first : second;
    const Launch& ofBaseline = gameFirst ? second : first;
    gameMs.push_back(ofGame.firstPaintMs);
    baselineMs.push_back(ofBaseline.firstPaintMs);
    gameMb.push_back(ofGame.peakRssMb);
    baselineMb.push_back(ofBaseline.peakRssMb);
    if (!picker.empty()) pickerMs.push_back(launch(picker).firstPaintMs);
  }

  const std::string times = " (median of " + std::to_string(runs) + ")";
  const double ms = median(gameMs) / median(baselineMs);
  printRow("start-up, exec to first painted frame: game / one-label window" + times,
           ratioText(median(gameMs), median(baselineMs), "ms"), "<= 1.15", ms <= 1.15);
  if (!picker.empty()) {
    const double pickerRatio = median(pickerMs) / median(baselineMs);
    printRow(
        "start-up, exec to first painted frame: \"Who is playing?\" of two children / "
        "one-label window" +
            times,
        ratioText(median(pickerMs), median(baselineMs), "ms"), "<= 1.15", pickerRatio <= 1.15);
  }
  const double mb = median(gameMb) / median(baselineMb);
  printRow("peak RSS at the first painted frame: game / one-label window" + times,
           ratioText(median(gameMb), median(baselineMb), "MB"), "<= 1.30", mb <= 1.3);
  return 0;
}
