// Any bytes at all may sit where the progress record should be: a disk that
// failed, a copy cut short, another program's file. Opening it for recording
// must either give a record that takes an answer and sums it up, or fail with
// an error the recorder reports in one line; a file it cannot read is moved
// aside exactly as it was, never deleted, and a new record started.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "progress/progress_record.h"

namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

const fs::path& folder() {
  static const fs::path path =
      fs::temp_directory_path() / ("zorvik-fuzz-progress-" + std::to_string(getpid()));
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  fs::remove_all(folder());
  fs::create_directories(folder());
  const fs::path file = folder() / "progress.sqlite";
  std::ofstream(file, std::ios::binary) << bytes;

  std::string note;
  try {
    auto record = zorvik::ProgressRecord::openForWriting(
        file, "", [&](const std::string& line) { note = line; });
    record->add({{1, 2, 3, 6, true, 1000}, 1797260400000});
    const auto facts = record->facts();
    if (facts.size() != zorvik::FactCount || facts[2].answers < 1) __builtin_trap();
  } catch (const std::runtime_error&) {
    // A record it may not touch, or one that cannot be written: one line, play goes on.
  }
  if (!note.empty()) {
    bool keptAsItWas = false;
    for (const auto& entry : fs::directory_iterator(folder())) {
      const std::string name = entry.path().filename().string();
      if (name.starts_with("progress.sqlite.damaged-") && !name.ends_with("-wal") &&
          !name.ends_with("-shm"))
        keptAsItWas = readAll(entry.path()) == bytes;
    }
    if (!keptAsItWas) __builtin_trap();
  }
  return 0;
}
