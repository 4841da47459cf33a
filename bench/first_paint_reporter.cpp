/*
 * Filters the application's events until a widget in a visible window is painted, then prints the
 * monotonic time and quits.
 */
#include "first_paint_reporter.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <ctime>
#include <iostream>

namespace zorvik::bench {

FirstPaintReporter::FirstPaintReporter() { QCoreApplication::instance()->installEventFilter(this); }

bool FirstPaintReporter::eventFilter(QObject* watched, QEvent* event) {
  if (!painted_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
      static_cast<QWidget*>(watched)->window()->isVisible()) {
    // Set before queuing, so further paints in the same pass cannot queue a second report.
    painted_ = true;
    // Queued: it runs after the whole window is painted and flushed.
    QTimer::singleShot(0, this, [this] { report(); });
  }
  // False lets the event through, so the paint still happens.
  return false;
}

void FirstPaintReporter::report() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  std::cout << "first_paint_ns " << now.tv_sec * 1'000'000'000LL + now.tv_nsec << std::endl;
  QCoreApplication::quit();
}

}  // namespace zorvik::bench
