// How long a sound takes from its file to 16-bit frames in memory, which the
// sound player does off the window's thread before a cue can start: a cue
// of our own, a minute-long melody of a parent's, and files as large as the
// player takes in the formats sound editors write. The files are made up
// here, in a temporary folder.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <numbers>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench_table.h"
#include "media/sound_file.h"
#include "tests/support/wave_writer.h"
#include "time_keeper.h"

namespace zorvik::bench {
namespace {

namespace fs = std::filesystem;
using namespace testing;

struct BenchSound {
  std::string name;
  double seconds;
  int sampleRate;
  int channels;
  SampleEncoding encoding;
  // How soon a cue of this kind should be ready to play; none for a figure
  // shown for comparison only.
  std::optional<double> goalMs;
};

const std::vector<BenchSound> Sounds = {
    {"our cue, 0.5 s 16-bit mono 44.1 kHz", 0.5, 44100, 1, SampleEncoding::Pcm16, 5},
    {"melody, 60 s 16-bit mono 44.1 kHz (5 MB)", 60, 44100, 1, SampleEncoding::Pcm16, 50},
    {"largest 24-bit, 110 s stereo 48 kHz (30 MB)", 110, 48000, 2, SampleEncoding::Pcm24,
     std::nullopt},
    {"largest float, 80 s stereo 48 kHz (30 MB)", 80, 48000, 2, SampleEncoding::Float,
     std::nullopt},
};

void writeSound(const fs::path& path, const BenchSound& sound) {
  const int bits = bitsPerSample(sound.encoding);
  const int tag = sound.encoding == SampleEncoding::Float ? FloatTag : PcmTag;
  const auto frames = static_cast<long>(sound.seconds * sound.sampleRate);
  std::string data;
  data.reserve(static_cast<std::size_t>(frames * sound.channels * bits / 8));
  for (long i = 0; i < frames; ++i) {
    const double value =
        0.5 * std::sin(2 * std::numbers::pi * 440.0 * static_cast<double>(i) / sound.sampleRate);
    for (int c = 0; c < sound.channels; ++c) data += sampleBytes(value, sound.encoding);
  }
  std::ofstream(path, std::ios::binary)
      << riffWave(formatChunk(tag, sound.channels, sound.sampleRate, bits) + chunk("data", data));
}

void decode(const std::string& path) {
  std::string error;
  const auto sound = decodeSoundFile(path, error);
  if (!sound) throw std::runtime_error("cannot decode " + path + ": " + error);
  benchmark::DoNotOptimize(sound->samples.data());
}

}  // namespace
}  // namespace zorvik::bench

int main(int argc, char* argv[]) {
  using namespace zorvik::bench;
  benchmark::Initialize(&argc, argv);
  const fs::path folder =
      fs::temp_directory_path() / ("zorvik-sound-bench-" + std::to_string(getpid()));
  fs::create_directories(folder);
  for (std::size_t i = 0; i < Sounds.size(); ++i) {
    const std::string path = (folder / (std::to_string(i) + ".wav")).string();
    writeSound(path, Sounds[i]);
    benchmark::RegisterBenchmark(("decodeSoundFile/" + std::to_string(i)).c_str(),
                                 [path](benchmark::State& state) {
                                   for (auto _ : state) decode(path);
                                 })
        ->Unit(benchmark::kMillisecond);
  }
  TimeKeeper keeper;
  benchmark::RunSpecifiedBenchmarks(&keeper);
  benchmark::Shutdown();
  fs::remove_all(folder);
  for (std::size_t i = 0; i < Sounds.size(); ++i) {
    const auto found = keeper.millisecondsByName.find("decodeSoundFile/" + std::to_string(i));
    if (found == keeper.millisecondsByName.end()) continue;  // left out by --benchmark_filter
    const BenchSound& sound = Sounds[i];
    char measured[32];
    std::snprintf(measured, sizeof measured, "%.2f ms", found->second);
    char goal[32];
    std::snprintf(goal, sizeof goal, "< %.0f ms", sound.goalMs.value_or(0));
    printRow("sound " + sound.name + ": file to frames, off the window's thread", measured,
             sound.goalMs ? goal : "-",
             sound.goalMs ? std::optional<bool>(found->second < *sound.goalMs) : std::nullopt);
  }
  return 0;
}
