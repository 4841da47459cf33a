#include "program/class_window_entry.h"

#include <QApplication>

#include "progress_view/class_window.h"

namespace zorvik {

int runClassView(const std::filesystem::path& folder, Language language) {
  ClassWindow window(language);
  window.load(folder);
  window.show();
  return QApplication::exec();
}

}  // namespace zorvik
