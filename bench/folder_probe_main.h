#pragma once

// The probes that make their records in a folder once and keep them, then
// measure them a number of times, on Qt's offscreen platform:
//   <probe> <folder> <runs>

#include <filesystem>
#include <functional>

namespace zorvik::bench {

// Runs `run` under a QApplication; a wrong command line gives the usage and 2,
// an error its message under the probe's name and 1.
int runFolderProbe(int argc, char* argv[], const char* name,
                   const std::function<int(const std::filesystem::path& folder, int runs)>& run);

}  // namespace zorvik::bench
