#pragma once

#include <filesystem>

#include "text/language.h"

namespace zorvik {

// What `zorvik --class FOLDER` does: opens a teacher's window on the class
// folder in the language given and runs until it is closed; while the
// grown-ups' lock is on, only once a grown-up answers its question. Needs the
// QApplication made first; returns the program's exit status.
int runClassView(const std::filesystem::path& folder, Language language);

}  // namespace zorvik
