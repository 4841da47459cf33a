/*
 * Shown numbers fill UsedPictures from the front; startPool() and chooseFirst() must precede
 * chooseNext().
 */
#include "game/picture_pool.h"

#include <algorithm>

#include "game/fresh_draw.h"
#include "game/ports.h"

namespace zorvik {

void PicturePool::startPool() {
  // Slots left at zero would read as picture 0 already shown and give chooseNext() no EmptySlot to
  // write into.
  std::fill(UsedPictures.begin() + 1, UsedPictures.end(), EmptySlot);
}

void PicturePool::chooseFirst(RandomSource& random) {
  PictureNo = static_cast<std::uint8_t>(random.below(PoolPictureCount));
  UsedPictures[0] = PictureNo;
  UsedPictureCount = 1;
  PictureName = std::to_string(PictureNo);
}

void PicturePool::chooseNext(RandomSource& random) {
  // After 38 pictures the pool starts over, so the one just shown may come up again at once.
  if (UsedPictureCount == PoolPictureCount) {
    UsedPictures.fill(EmptySlot);
    UsedPictureCount = 0;
  }
  const auto shown = [this](int no) {
    return std::find(UsedPictures.begin(), UsedPictures.end(), no) != UsedPictures.end();
  };
  PictureNo = static_cast<std::uint8_t>(drawFresh(random, 0, PoolPictureCount, shown));
  *std::find(UsedPictures.begin(), UsedPictures.end(), EmptySlot) = PictureNo;
  ++UsedPictureCount;
  PictureName = std::to_string(PictureNo);
}

}  // namespace zorvik
