#pragma once

// The numbered pictures of the media pack: 0.jpg to 37.jpg are the pool laid
// under the board, each with its melody 0.wav to 37.wav; 38.jpg appears only
// as a slide; 39.jpg lies under the board at the final. The slideshow shows
// them all.

namespace zorvik {

inline constexpr int PoolPictureCount = 38;
inline constexpr int FinalPictureNo = 39;
inline constexpr int PictureFileCount = 40;

}  // namespace zorvik
