#pragma once

// The pictures laid under the board: every one of the 38 pool pictures is shown
// once before any of them comes again.

#include <array>
#include <cstdint>
#include <string>

#include "game/picture_numbers.h"

namespace zorvik {

class RandomSource;

inline constexpr std::uint8_t EmptySlot = 39;

struct PicturePool {
  // Numbers shown since the pool was last emptied; 39 slots, so slot 38 stays empty.
  std::array<std::uint8_t, PoolPictureCount + 1> UsedPictures{};
  std::uint8_t UsedPictureCount = 0;
  std::uint8_t PictureNo = 0;
  std::string PictureName;  // PictureNo in decimal: names the picture and its melody

  // Empties slots 1 to 38; slot 0 is filled by chooseFirst().
  void startPool();
  void chooseFirst(RandomSource& random);
  // Draws a picture not shown since the pool was last emptied, emptying a full pool first.
  void chooseNext(RandomSource& random);
};

}  // namespace zorvik
