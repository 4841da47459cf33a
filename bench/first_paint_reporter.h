#pragma once

// Watches every event of the application for the first paint of a window's
// contents. Once the event loop comes back from that paint, the frame has
// reached the screen: the reporter prints the moment on stdout as
// "first_paint_ns <CLOCK_MONOTONIC nanoseconds>" and ends the program.
// The runner that started the program took the same clock just before the
// exec, so the difference counts the loading of every library as well.

#include <QObject>

namespace zorvik::bench {

class FirstPaintReporter : public QObject {
 public:
  // Installs itself on the application.
  FirstPaintReporter();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void report();

  bool painted_ = false;
};

}  // namespace zorvik::bench
