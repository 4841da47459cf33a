#pragma once

// Drives one QTimer from a timer of the game. Only a real change of the game's
// timer (switched on or off, or a new interval) starts a new period: enabling
// a running timer again must leave its phase alone, or a blink would stretch.

#include <QTimer>
#include <cstdint>

#include "game/controls.h"

namespace zorvik {

class TimerLink {
 public:
  TimerLink(const Timer& timer, QTimer& qtimer);

  void push();

 private:
  const Timer& timer_;
  QTimer& qtimer_;
  std::uint64_t pushedPeriodStarts_;
};

}  // namespace zorvik
