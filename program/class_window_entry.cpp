#include "program/class_window_entry.h"

#include <QApplication>

#include "player_picker/view_language.h"
#include "progress_view/class_window.h"
#include "progress_view/grown_up_gate.h"

namespace zorvik {

int runClassView(const std::filesystem::path& folder) {
  if (!grownUpMayOpen(systemLanguage())) return 0;
  ClassWindow window(systemLanguage());
  window.load(folder);
  window.show();
  return QApplication::exec();
}

}  // namespace zorvik
