#pragma once

// Every event reaches the game through here. An exception that escapes a
// handler ends that handler only: it is shown in an error box captioned with
// the application title, and the event loop and the timers go on. Whether the
// handler threw or not, what it changed is drawn next.

#include <QString>
#include <functional>
#include <optional>

namespace zorvik {

class EventBoundary {
 public:
  using ErrorBox = std::function<void(const QString& caption, const QString& text)>;

  EventBoundary(std::function<void()> afterHandler, ErrorBox errorBox);

  void run(const std::function<void()>& handler);

  // Tests put a recorder in place of the real box.
  void setErrorBox(ErrorBox errorBox);

 private:
  std::function<void()> afterHandler_;
  ErrorBox errorBox_;
};

}  // namespace zorvik
