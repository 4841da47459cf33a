// How long the window's thread is kept from its timers while cues start: a
// timer asks to tick every millisecond, and after each cue the longest gap
// between two ticks is kept; the median over a run of cues (our short ones and
// a parent's 5 MB melody, each cutting the one before) is set against the same
// with no sound at all, which shows what the machine itself adds. Runs on a
// sound server, such as the one tests/support/with_pulseaudio.sh starts.
//
//   zorvik_cue_stall_probe <cues>

#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "bench_table.h"
#include "sound_module/audio_sink_player.h"
#include "tests/support/wave_writer.h"

namespace zorvik::bench {
namespace {

namespace fs = std::filesystem;
using namespace testing;

constexpr int CueSpacingMs = 400;

std::string toneWave(double seconds) {
  std::string data;
  const auto frames = static_cast<int>(seconds * 44100);
  for (int i = 0; i < frames; ++i) {
    const double value = 0.3 * std::sin(2 * std::numbers::pi * 660.0 * i / 44100);
    data += littleEndian(static_cast<std::uint64_t>(std::lround(value * 32767)), 2);
  }
  return riffWave(formatChunk(PcmTag, 1, 44100, 16) + chunk("data", data));
}

// The median over the steps of the longest gap between ticks of a 1 ms timer
// in the CueSpacingMs after each step.
double medianLongestGapMs(int steps, const std::function<void(int step)>& atStep) {
  QTimer ticks;
  ticks.setTimerType(Qt::PreciseTimer);
  QElapsedTimer sinceTick;
  std::vector<double> longest(static_cast<std::size_t>(steps), 0);
  int step = -1;
  QObject::connect(&ticks, &QTimer::timeout, [&] {
    const double gap = static_cast<double>(sinceTick.nsecsElapsed()) / 1e6;
    if (step >= 0)
      longest[static_cast<std::size_t>(step)] =
          std::max(longest[static_cast<std::size_t>(step)], gap);
    sinceTick.start();
  });
  QTimer stepper;
  QEventLoop loop;
  QObject::connect(&stepper, &QTimer::timeout, [&] {
    if (step + 1 == steps) {
      loop.quit();
      return;
    }
    atStep(++step);
  });
  sinceTick.start();
  ticks.start(1);
  stepper.start(CueSpacingMs);
  loop.exec();
  std::sort(longest.begin(), longest.end());
  return longest[longest.size() / 2];
}

}  // namespace
}  // namespace zorvik::bench

int main(int argc, char* argv[]) {
  using namespace zorvik::bench;
  QCoreApplication application(argc, argv);
  const int cues = argc > 1 ? std::stoi(argv[1]) : 20;
  const fs::path folder =
      fs::temp_directory_path() / ("zorvik-cue-stall-" + std::to_string(getpid()));
  fs::create_directories(folder);
  const std::vector<std::string> files = {(folder / "03.wav").string(),
                                          (folder / "12.wav").string()};
  std::ofstream(files[0], std::ios::binary) << toneWave(0.3);
  std::ofstream(files[1], std::ios::binary) << toneWave(60);  // 5 MB

  std::ostringstream errors;
  double withCues = 0;
  {
    zorvik::AudioSinkPlayer player(errors);
    withCues = medianLongestGapMs(cues, [&](int step) { player.play(files[step % 2]); });
  }
  const double withoutCues = medianLongestGapMs(cues, [](int) {});
  fs::remove_all(folder);
  if (!errors.str().empty()) std::cerr << errors.str();

  char measured[64];
  std::snprintf(measured, sizeof measured, "%.1f ms (%.1f ms with no sound)", withCues,
                withoutCues);
  printRow("window's thread kept from its timers as a cue starts, median of " +
               std::to_string(cues) + " cues, every other one a 5 MB melody",
           measured, "< 5 ms", withCues < 5);
  return 0;
}
