/*
 * Fills the window from the folder before showing it, then stays in Qt's event loop until that
 * ends.
 */
#include "program/class_window_entry.h"

#include <QApplication>

#include "progress_view/class_window.h"
#include "progress_view/view_language.h"

namespace zorvik {

int runClassView(const std::filesystem::path& folder) {
  ClassWindow window(systemLanguage());
  window.load(folder);
  window.show();
  return QApplication::exec();
}

}  // namespace zorvik
