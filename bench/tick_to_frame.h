#pragma once

// Times each tick of one of the window's timers from its timer event to the
// moment the frame it caused has been painted and flushed: the game's handler,
// the window catching up with the form (a new picture is decoded there), and
// the painting. The clock starts as the tick's timer event passes the
// application; the first paint of a window after it marks the frame, and once
// the event loop comes back from that paint the frame has reached the screen.
// Meant for ticks that each change something on show: after a tick that
// changes nothing, the next frame painted for any reason counts as its own,
// unless the timer ticks again first and the clock starts over.

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <functional>

namespace zorvik::bench {

class TickToFrame : public QObject {
 public:
  // Installs itself on the application; timerName is the QTimer's object
  // name ("Timer1" .. "Timer4").
  TickToFrame(QString timerName, std::function<void(double milliseconds)> framePainted);

  // Between a tick and its painted frame.
  bool frameAwaited() const { return frameAwaited_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void reportFrame();

  QString timerName_;
  std::function<void(double)> framePainted_;
  QElapsedTimer sinceTick_;
  bool frameAwaited_ = false;
  bool framePainting_ = false;
};

}  // namespace zorvik::bench
