/*
 * Each tick passes through two flags: frameAwaited_ goes up at its timer event, framePainting_ at
 * the first paint event of a visible window after it, and reportFrame() clears both. The times are
 * read from one clock, which restarts at every tick.
 */
#include "tick_to_frame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace zorvik::bench {
namespace {

double milliseconds(const QElapsedTimer& timer) {
  return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

}  // namespace

TickToFrame::TickToFrame(QString timerName, std::function<void(TickTimes)> framePainted)
    : timerName_(std::move(timerName)), framePainted_(std::move(framePainted)) {
  QCoreApplication::instance()->installEventFilter(this);
}

void TickToFrame::tickHandled() {
  // Once painting has begun, a late call is ignored, or the paint time would be counted twice.
  if (frameAwaited_ && !framePainting_) handled_ = milliseconds(sinceTick_);
}

bool TickToFrame::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Timer && qobject_cast<QTimer*>(watched) != nullptr &&
      watched->objectName() == timerName_) {
    sinceTick_.start();
    handled_ = 0;
    frameAwaited_ = true;
  } else if (event->type() == QEvent::Paint && frameAwaited_ && !framePainting_ &&
             watched->isWidgetType() && static_cast<QWidget*>(watched)->window()->isVisible()) {
    // Later paint events of the same frame must neither move paintStarted_ nor queue a second
    // report.
    framePainting_ = true;
    paintStarted_ = milliseconds(sinceTick_);
    // Queued: it runs after the whole window is painted and flushed.
    QTimer::singleShot(0, this, [this] { reportFrame(); });
  }
  return false;
}

void TickToFrame::reportFrame() {
  const double onScreen = milliseconds(sinceTick_);
  frameAwaited_ = false;
  framePainting_ = false;
  // Handled at 3 ms, paint begun at 10 and reported at 14 gives 3 + 4 = 7 working, 14 on screen.
  framePainted_({handled_ + (onScreen - paintStarted_), onScreen});
}

}  // namespace zorvik::bench
