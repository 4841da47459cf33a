#include "tick_to_frame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace zorvik::bench {

TickToFrame::TickToFrame(QString timerName, std::function<void(double)> framePainted)
    : timerName_(std::move(timerName)), framePainted_(std::move(framePainted)) {
  QCoreApplication::instance()->installEventFilter(this);
}

bool TickToFrame::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Timer && qobject_cast<QTimer*>(watched) != nullptr &&
      watched->objectName() == timerName_) {
    sinceTick_.start();
    frameAwaited_ = true;
  } else if (event->type() == QEvent::Paint && frameAwaited_ && !framePainting_ &&
             watched->isWidgetType() && static_cast<QWidget*>(watched)->window()->isVisible()) {
    framePainting_ = true;
    // Queued: it runs after the whole window is painted and flushed.
    QTimer::singleShot(0, this, [this] { reportFrame(); });
  }
  return false;
}

void TickToFrame::reportFrame() {
  const double milliseconds = static_cast<double>(sinceTick_.nsecsElapsed()) / 1e6;
  frameAwaited_ = false;
  framePainting_ = false;
  framePainted_(milliseconds);
}

}  // namespace zorvik::bench
