/*
 * Compares text by folding only A to Z; strings of different lengths are never equal.
 */
#include "media/ascii_case.h"

#include <algorithm>

namespace zorvik {

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool equalIgnoringAsciiCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) { return lowerAscii(x) == lowerAscii(y); });
}

}  // namespace zorvik
