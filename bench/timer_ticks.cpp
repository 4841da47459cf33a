/*
 * An application-wide event filter discovers the timers: the first event of a matching one
 * connects a slot that hands its name to afterTick_ at each timeout.
 */
#include "timer_ticks.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

namespace zorvik::bench {

TimerTicks::TimerTicks(std::function<void(const QString&)> afterTick)
    : afterTick_(std::move(afterTick)) {
  QCoreApplication::instance()->installEventFilter(this);
}

bool TimerTicks::eventFilter(QObject* watched, QEvent* event) {
  // Without the followed_ check, every tick would add one more connection and so one more
  // callback.
  if (event->type() != QEvent::Timer || followed_.contains(watched)) return false;
  auto* timer = qobject_cast<QTimer*>(watched);
  if (timer == nullptr || !timer->objectName().startsWith(QStringLiteral("Timer"))) return false;
  followed_.insert(watched);
  // Joined before this very tick is delivered, so it is seen too.
  connect(timer, &QTimer::timeout, this, [this, timer] { afterTick_(timer->objectName()); });
  return false;
}

}  // namespace zorvik::bench
