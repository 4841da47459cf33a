#pragma once

// Times each tick of one of the window's timers: how long the window's thread
// works on it, and when the frame it brings is on the screen. The work is the
// game's handler with the window catching up with the form (from the tick's
// timer event until the window's slot has returned, reported by the caller
// through tickHandled()), plus the painting of the next frame (from its first
// paint event until the event loop comes back, the frame flushed). A picture
// is decoded on its own thread, so the frame that shows a new picture may come
// well after its tick, while the window's thread is free. Meant for ticks that
// each change something on show: after a tick that changes nothing, the next
// frame painted for any reason counts as its own, unless the timer ticks again
// first and the clock starts over.

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <functional>

namespace zorvik::bench {

struct TickTimes {
  double working = 0;   // milliseconds of the window's thread: handler and paint
  double onScreen = 0;  // milliseconds from the tick to its frame on the screen
};

class TickToFrame : public QObject {
 public:
  // Installs itself on the application; timerName is the QTimer's object
  // name ("Timer1" .. "Timer4").
  TickToFrame(QString timerName, std::function<void(TickTimes)> framePainted);

  // Between a tick and its painted frame.
  bool frameAwaited() const { return frameAwaited_; }

  // To be called right after the window's own slot of the tick has run.
  void tickHandled();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void reportFrame();

  QString timerName_;
  std::function<void(TickTimes)> framePainted_;
  QElapsedTimer sinceTick_;
  double handled_ = 0;
  double paintStarted_ = 0;
  bool frameAwaited_ = false;
  bool framePainting_ = false;
};

}  // namespace zorvik::bench
