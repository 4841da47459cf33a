/*
 * Passes the grown-ups' gate first, so a refusal returns 0 before the class window is made or the
 * folder loaded.
 */
#include "program/class_window_entry.h"

#include <QApplication>

#include "progress_view/class_window.h"
#include "progress_view/grown_up_gate.h"

namespace zorvik {

int runClassView(const std::filesystem::path& folder, Language language) {
  if (!grownUpMayOpen(language)) return 0;
  ClassWindow window(language);
  window.load(folder);
  window.show();
  return QApplication::exec();
}

}  // namespace zorvik
