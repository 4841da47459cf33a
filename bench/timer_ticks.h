#pragma once

// Calls back after every tick of the window's timers, once the game's handler
// for that tick has run and its changes are on the widgets. The window keeps
// its QTimers to itself; each one is recognised by its name ("Timer1" ..
// "Timer4") the first time one of its timer events passes the application, and
// our slot joins its timeout right behind the window's own.

#include <QObject>
#include <QSet>
#include <functional>

namespace zorvik::bench {

class TimerTicks : public QObject {
 public:
  // Installs itself on the application; afterTick gets the timer's name.
  explicit TimerTicks(std::function<void(const QString& timerName)> afterTick);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void(const QString&)> afterTick_;
  QSet<QObject*> followed_;
};

}  // namespace zorvik::bench
