#include "tools/art/art_random.h"

namespace zorvik {

ArtRandom::ArtRandom(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}

double ArtRandom::uniform() {
  // splitmix64: tiny, fast and good enough for a sky full of stars.
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  return static_cast<double>(z >> 11) / static_cast<double>(1ull << 53);
}

double ArtRandom::between(double low, double high) { return low + (high - low) * uniform(); }

int ArtRandom::below(int n) { return static_cast<int>(uniform() * n); }

}  // namespace zorvik
