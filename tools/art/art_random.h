#pragma once

// A small seeded generator for scattering stars, flowers and snowflakes: the same
// seed gives the same picture on every machine and every run.

#include <cstdint>

namespace zorvik {

class ArtRandom {
 public:
  explicit ArtRandom(std::uint64_t seed);

  double uniform();  // 0 <= x < 1
  double between(double low, double high);
  int below(int n);

 private:
  std::uint64_t state_;
};

}  // namespace zorvik
