#include "board_view/timer_link.h"

namespace zorvik {

// Coarse timers may tick early by several percent, which would make a
// 2.5-second slide visibly shorter than the next.
TimerLink::TimerLink(const Timer& timer, QTimer& qtimer)
    : timer_(timer), qtimer_(qtimer), pushedPeriodStarts_(timer.periodStarts()) {
  qtimer_.setTimerType(Qt::PreciseTimer);
  if (timer_.enabled()) qtimer_.start(timer_.interval());
}

void TimerLink::push() {
  if (timer_.periodStarts() == pushedPeriodStarts_) return;
  pushedPeriodStarts_ = timer_.periodStarts();
  if (timer_.enabled()) {
    qtimer_.start(timer_.interval());
  } else {
    qtimer_.stop();
  }
}

}  // namespace zorvik
