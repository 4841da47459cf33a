#pragma once

#include <chrono>
#include <cstdint>

#include "game/ports.h"

namespace zorvik {

// The rules' clock on the desktop: steady, so a change of the time of day
// cannot make an answer take negative time.
class SteadyGameClock : public GameClock {
 public:
  std::int64_t milliseconds() const override {
    using namespace std::chrono;
    return duration_cast<std::chrono::milliseconds>(steady_clock::now().time_since_epoch()).count();
  }
};

}  // namespace zorvik
