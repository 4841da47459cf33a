#pragma once

// Every event reaches the game through here. An exception that escapes a
// handler ends that handler only: it is shown in an error box captioned with
// the application title, and the event loop and the timers go on. Whether the
// handler threw or not, what it changed is drawn next. One box at a time:
// while a box is open (its own event loop runs the timers on), further errors
// go to the error stream only.

#include <QString>
#include <functional>
#include <iostream>
#include <optional>
#include <ostream>

namespace zorvik {

class EventBoundary {
 public:
  using ErrorBox = std::function<void(const QString& caption, const QString& text)>;

  EventBoundary(std::function<void()> afterHandler, ErrorBox errorBox,
                std::ostream& errors = std::cerr);

  void run(const std::function<void()>& handler);

  // Tests put a recorder in place of the real box.
  void setErrorBox(ErrorBox errorBox);

 private:
  void show(const QString& error);

  std::function<void()> afterHandler_;
  ErrorBox errorBox_;
  std::ostream& errors_;
  bool boxOpen_ = false;
};

}  // namespace zorvik
