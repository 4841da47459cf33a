/*
 * Crops a decoded picture to its middle square and scales it in a single pass over the output
 * pixels. One number, the source pixels per output pixel, picks the method for the whole picture:
 * averaging from 1 upwards, blending below. Both helpers work in coordinates of the square and add
 * its left and top only when they read a pixel. They write three colour bytes, and the loop in
 * centredSquare fills in the fourth.
 */
#include "own_media/square_picture.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace zorvik {
namespace {

// The square cut from the middle of a picture: where it starts and its side.
struct Square {
  int left = 0;
  int top = 0;
  int side = 0;
};

// An odd leftover pixel is cut from the right or the bottom: 641 by 480 gives left 80, with 81
// columns dropped on the other side.
Square middleSquare(const DecodedImage& picture) {
  const int side = std::min(picture.width, picture.height);
  return {(picture.width - side) / 2, (picture.height - side) / 2, side};
}

const std::uint8_t* pixelAt(const DecodedImage& picture, int x, int y) {
  return &picture.pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width) +
                          static_cast<std::size_t>(x)) *
                         DecodedBytesPerPixel];
}

// Shrinking: each pixel is the mean of the source pixels it covers.
void meanOfCovered(const DecodedImage& from, const Square& square, double step, int x, int y,
                   std::uint8_t* to) {
  // A span ends where the next begins, so no source pixel is skipped or counted twice. From side 5
  // to 2 the step is 2.5, and the spans are pixels 0 to 1 and 2 to 4.
  const auto first = [step](int i) { return static_cast<int>(std::floor(i * step)); };
  const int x0 = first(x);
  const int y0 = first(y);
  // At least one pixel wide, so the division below never meets a 0.
  const int x1 = std::max(x0 + 1, first(x + 1));
  const int y1 = std::max(y0 + 1, first(y + 1));
  for (int c = 0; c < 3; ++c) {
    int sum = 0;
    for (int sy = y0; sy < y1; ++sy) {
      for (int sx = x0; sx < x1; ++sx) sum += pixelAt(from, square.left + sx, square.top + sy)[c];
    }
    // Adding half the count rounds to the nearest: a sum of 10 over 4 pixels gives 12 / 4 = 3, not
    // 2.
    to[c] = static_cast<std::uint8_t>((sum + (x1 - x0) * (y1 - y0) / 2) / ((x1 - x0) * (y1 - y0)));
  }
}

// Enlarging: each pixel is blended from the four source pixels around its centre.
void blendOfNearest(const DecodedImage& from, const Square& square, double step, int x, int y,
                    std::uint8_t* to) {
  // Maps centre to centre. From side 2 to 4 the step is 0.5: pixel 0 lands at -0.25 and is clamped
  // to 0, pixel 1 lands at 0.25.
  const auto at = [&](int i) { return std::clamp((i + 0.5) * step - 0.5, 0.0, square.side - 1.0); };
  const double fx = at(x);
  const double fy = at(y);
  const int x0 = static_cast<int>(fx);
  const int y0 = static_cast<int>(fy);
  // In the last column both neighbours are the same pixel, so nothing outside the square is read.
  const int x1 = std::min(x0 + 1, square.side - 1);
  const int y1 = std::min(y0 + 1, square.side - 1);
  const double ax = fx - x0;
  const double ay = fy - y0;
  for (int c = 0; c < 3; ++c) {
    const auto value = [&](int sx, int sy) {
      return static_cast<double>(pixelAt(from, square.left + sx, square.top + sy)[c]);
    };
    const double top = value(x0, y0) + (value(x1, y0) - value(x0, y0)) * ax;
    const double bottom = value(x0, y1) + (value(x1, y1) - value(x0, y1)) * ax;
    to[c] = static_cast<std::uint8_t>(std::lround(top + (bottom - top) * ay));
  }
}

}  // namespace

DecodedImage centredSquare(const DecodedImage& upright, int side) {
  const Square square = middleSquare(upright);
  const double step = static_cast<double>(square.side) / side;
  DecodedImage out{
      side,
      side,
      std::vector<std::uint8_t>(static_cast<std::size_t>(side) * side * DecodedBytesPerPixel),
      {}};
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      std::uint8_t* to =
          &out.pixels[(static_cast<std::size_t>(y) * side + x) * DecodedBytesPerPixel];
      if (step >= 1.0) {
        meanOfCovered(upright, square, step, x, y, to);
      } else {
        blendOfNearest(upright, square, step, x, y, to);
      }
      to[3] = 255;
    }
  }
  return out;
}

}  // namespace zorvik
