/*
 * Runs a form's timers in virtual time, so a test jumps from tick to tick without waiting.
 * advance() sends each tick through event(), where counters on the picture, the player and the
 * timers show what the handler changed. Changes made to the form outside event() are noticed only
 * after the next one.
 */
#include "tests/support/virtual_clock.h"

namespace zorvik::testing {

VirtualClock::VirtualClock(TForm1& form)
    : form_(form),
      slots_{{{&form.Timer1, &TForm1::Timer1Timer},
              {&form.Timer2, &TForm1::Timer2Timer},
              {&form.Timer3, &TForm1::Timer3Timer},
              {&form.Timer4, &TForm1::Timer4Timer}}},
      seenPictureLoads_(form.Image1.loads),
      seenPlays_(form.MediaPlayer1.plays) {
  // The counts so far are the baseline, so only later starts set a due time.
  for (Slot& slot : slots_) slot.seenPeriodStarts = slot.timer->periodStarts();
}

void VirtualClock::noteChanges() {
  if (form_.Image1.loads != seenPictureLoads_) {
    seenPictureLoads_ = form_.Image1.loads;
    picturesLoaded.push_back(form_.Image1.file);
    if (onPictureLoaded) onPictureLoaded(form_.Image1.file);
  }
  if (form_.MediaPlayer1.plays != seenPlays_) {
    seenPlays_ = form_.MediaPlayer1.plays;
    soundsPlayed.push_back(form_.MediaPlayer1.fileName);
    if (onSoundPlayed) onSoundPlayed(form_.MediaPlayer1.fileName);
  }
  for (Slot& slot : slots_) {
    if (slot.timer->periodStarts() == slot.seenPeriodStarts) continue;
    slot.seenPeriodStarts = slot.timer->periodStarts();
    // A timer started and stopped again within one handler gets no due time.
    if (slot.timer->enabled()) {
      slot.due = now_ + slot.timer->interval();
      slot.startOrder = ++starts_;
    }
  }
}

void VirtualClock::advance(long ms) {
  const long until = now_ + ms;
  for (;;) {
    Slot* next = nullptr;
    for (Slot& slot : slots_) {
      if (!slot.timer->enabled() || slot.due > until) continue;
      // Ticks due together fire in the order their timers were started.
      if (!next || slot.due < next->due ||
          (slot.due == next->due && slot.startOrder < next->startOrder)) {
        next = &slot;
      }
    }
    if (!next) break;
    now_ = next->due;
    // Set before the handler runs, so a handler that restarts its own timer wins: noteChanges()
    // then counts from now_.
    next->due += next->timer->interval();
    event([&] { (form_.*(next->handler))(); });
  }
  now_ = until;
}

bool VirtualClock::anyTimerRunning() const {
  for (const Slot& slot : slots_) {
    if (slot.timer->enabled()) return true;
  }
  return false;
}

std::optional<long> VirtualClock::nextTick(const Timer& timer) const {
  for (const Slot& slot : slots_) {
    if (slot.timer == &timer && timer.enabled()) return slot.due;
  }
  return std::nullopt;
}

bool VirtualClock::runUntilIdle(long limitMs) {
  // Steps of 10 ms can pass the limit: 25 ends at 30.
  const long until = now_ + limitMs;
  while (anyTimerRunning() && now_ < until) advance(10);
  return !anyTimerRunning();
}

}  // namespace zorvik::testing
