#pragma once

#include <filesystem>

namespace zorvik {

// What `zorvik --class FOLDER` does: opens a teacher's window on the class
// folder in the system's language and runs until it is closed; while the
// grown-ups' lock is on, only once a grown-up answers its question. Needs the
// QApplication made first; returns the program's exit status.
int runClassView(const std::filesystem::path& folder);

}  // namespace zorvik
