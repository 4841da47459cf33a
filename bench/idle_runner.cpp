// Starts the game as a child would, lets it settle, and counts the processor
// time it takes over the following seconds with no timer of the game running
// (right after start-up none runs): the user and system time the kernel keeps
// in /proc/<pid>/stat, in clock ticks.
//
//   zorvik_idle_runner <game> <settle seconds> <measured seconds>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>

#include "bench_table.h"

extern char** environ;

namespace zorvik::bench {
namespace {

// Fields 14 and 15 of /proc/<pid>/stat, counted after the command name, which
// sits in parentheses and may hold spaces.
long processorTicks(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string field;
  for (int number = 3; number < 14; ++number) fields >> field;
  long user = 0, system = 0;
  fields >> user >> system;
  return user + system;
}

}  // namespace
}  // namespace zorvik::bench

int main(int argc, char* argv[]) {
  using namespace zorvik::bench;
  if (argc != 4) {
    std::cerr << "usage: " << argv[0] << " <game> <settle seconds> <measured seconds>\n";
    return 2;
  }
  const int settle = std::stoi(argv[2]);
  const int measured = std::stoi(argv[3]);
  char* const arguments[] = {argv[1], nullptr};
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[1], nullptr, nullptr, arguments, environ) != 0) {
    std::cerr << "cannot start " << argv[1] << "\n";
    return 1;
  }
  std::this_thread::sleep_for(std::chrono::seconds(settle));
  const long before = processorTicks(pid);
  std::this_thread::sleep_for(std::chrono::seconds(measured));
  const long after = processorTicks(pid);
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);

  const long ticks = after - before;
  const long msPerTick = 1000 / sysconf(_SC_CLK_TCK);
  printRow(
      "idle: processor time of the game over " + std::to_string(measured) + " s, no timer running",
      std::to_string(ticks * msPerTick) + " ms (" + std::to_string(ticks) + " ticks)", "0 ms",
      ticks == 0);
  return 0;
}
