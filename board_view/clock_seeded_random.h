#pragma once

#include <chrono>
#include <random>

#include "game/ports.h"

namespace zorvik {

// The game's one random generator, seeded once from the clock when the game starts;
// every draw of the run continues the same sequence.
class ClockSeededRandom : public RandomSource {
 public:
  ClockSeededRandom()
      : engine_(static_cast<std::mt19937::result_type>(
            std::chrono::system_clock::now().time_since_epoch().count())) {}

  int below(int n) override { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }

 private:
  std::mt19937 engine_;
};

}  // namespace zorvik
