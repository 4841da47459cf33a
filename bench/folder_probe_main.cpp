/*
 * Hands the folder and run count to the probe's callback under a QApplication.
 */
#include "folder_probe_main.h"

#include <QApplication>
#include <algorithm>
#include <cstdlib>
#include <exception>
#include <iostream>

namespace zorvik::bench {

int runFolderProbe(int argc, char* argv[], const char* name,
                   const std::function<int(const std::filesystem::path& folder, int runs)>& run) {
  if (argc != 3) {
    std::cerr << "usage: " << name << " <folder> <runs>\n";
    return 2;
  }
  // Must precede the QApplication, which picks its platform while being constructed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  try {
    // atoi gives 0 for "abc", which becomes one run.
    return run(argv[1], std::max(1, std::atoi(argv[2])));
  } catch (const std::exception& error) {
    std::cerr << name << ": " << error.what() << "\n";
    return 1;
  }
}

}  // namespace zorvik::bench
