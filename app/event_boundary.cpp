#include "app/event_boundary.h"

#include <exception>
#include <optional>
#include <utility>

#include "app/application_title.h"

namespace zorvik {

EventBoundary::EventBoundary(std::function<void()> afterHandler, ErrorBox errorBox)
    : afterHandler_(std::move(afterHandler)), errorBox_(std::move(errorBox)) {}

void EventBoundary::setErrorBox(ErrorBox errorBox) { errorBox_ = std::move(errorBox); }

void EventBoundary::run(const std::function<void()>& handler) {
  std::optional<QString> error;
  try {
    handler();
  } catch (const std::exception& e) {
    error = QString::fromUtf8(e.what());
  } catch (...) {
    error = QStringLiteral("Unknown error");
  }
  // The window catches up before the box opens: the box waits in an event loop
  // of its own, in which the timers must already run as the handler left them.
  afterHandler_();
  if (error) errorBox_(QString::fromUtf8(ApplicationTitle), *error);
}

}  // namespace zorvik
