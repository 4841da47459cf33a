#pragma once

// Starts the application on the desktop's display. Without a display Qt gives
// up with a fatal error and aborts the program; the game says so in one line
// instead and ends with status 1.

#include <QApplication>
#include <memory>

namespace zorvik {

// Returns only with a display; otherwise ends the program.
std::unique_ptr<QApplication> startOnDisplay(int& argc, char** argv);

}  // namespace zorvik
