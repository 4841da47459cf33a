#include "board_view/event_boundary.h"

#include <exception>
#include <utility>

#include "board_view/application_title.h"

namespace zorvik {
namespace {

std::optional<QString> failureOf(const std::function<void()>& step) {
  try {
    step();
  } catch (const std::exception& e) {
    return QString::fromUtf8(e.what());
  } catch (...) {
    return QStringLiteral("Unknown error");
  }
  return std::nullopt;
}

}  // namespace

EventBoundary::EventBoundary(std::function<void()> afterHandler, ErrorBox errorBox,
                             std::ostream& errors)
    : afterHandler_(std::move(afterHandler)), errorBox_(std::move(errorBox)), errors_(errors) {}

void EventBoundary::setErrorBox(ErrorBox errorBox) { errorBox_ = std::move(errorBox); }

void EventBoundary::run(const std::function<void()>& handler) {
  std::optional<QString> error = failureOf(handler);
  // The window catches up before the box opens: the box waits in an event loop
  // of its own, in which the timers must already run as the handler left them.
  // Catching up plays the handler's cue, which may fail as well.
  const std::optional<QString> showError = failureOf(afterHandler_);
  if (!error) error = showError;
  if (error) show(*error);
}

void EventBoundary::show(const QString& error) {
  if (boxOpen_) {
    errors_ << ApplicationTitle << ": " << error.toStdString() << std::endl;
    return;
  }
  boxOpen_ = true;
  errorBox_(QString::fromUtf8(ApplicationTitle), error);
  boxOpen_ = false;
}

}  // namespace zorvik
