#pragma once

// Drives TForm1's four timers in virtual time, as the window does in real time:
// a timer first ticks one interval after a real change enabled it, then every
// interval; enabling a running timer keeps its phase. Ticks fire in time order.
// After every handler it takes note, as the window does, of the pictures laid
// into Image1 and the cues given to MediaPlayer1.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/form.h"

namespace zorvik::testing {

class VirtualClock {
 public:
  explicit VirtualClock(TForm1& form);

  // Runs an event handler, then takes note of what it did to the timers and media.
  template <typename Handler>
  void event(Handler&& handler) {
    handler();
    noteChanges();
  }

  // Moves time on by `ms`, firing every tick that falls due on the way.
  void advance(long ms);
  // Moves time on until no timer runs (at most `limitMs`); false if one still runs.
  bool runUntilIdle(long limitMs = 600'000);

  long now() const { return now_; }
  bool anyTimerRunning() const;
  // When one of the form's timers ticks next; nothing while it is off.
  std::optional<long> nextTick(const Timer& timer) const;

  // Every file laid into Image1 and every cue played, in order.
  std::vector<std::string> picturesLoaded;
  std::vector<std::string> soundsPlayed;
  // Called after each picture laid into Image1, as the window would decode it.
  std::function<void(const std::string& file)> onPictureLoaded;
  // Called after each cue given to MediaPlayer1, as the window would play it.
  std::function<void(const std::string& file)> onSoundPlayed;

 private:
  struct Slot {
    Timer* timer;
    void (TForm1::*handler)();
    std::uint64_t seenPeriodStarts = 0;
    long due = 0;
    long startOrder = 0;
  };

  void noteChanges();

  TForm1& form_;
  std::array<Slot, 4> slots_;
  std::uint64_t seenPictureLoads_;
  std::uint64_t seenPlays_;
  long now_ = 0;
  long starts_ = 0;
};

}  // namespace zorvik::testing
