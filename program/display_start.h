#pragma once

// Starts the application on the desktop's display. When Qt cannot start it
// gives up with a fatal error and aborts the program; the game ends with
// status 1 instead. Without a display, which is the common case, it says so
// in one line; any other failure, such as a wrong QT_QPA_PLATFORM or a
// platform plugin that is missing, is told in Qt's own words.

#include <QApplication>
#include <memory>

namespace zorvik {

// Returns only once Qt has started; otherwise ends the program.
std::unique_ptr<QApplication> startOnDisplay(int& argc, char** argv);

}  // namespace zorvik
