#include "media/cp1251.h"

#include <array>
#include <cstdint>
#include <optional>

#include "unicode/utf8.h"

namespace zorvik {
namespace {

// Unicode of the bytes 0x80..0xBF; 0xC0..0xFF are the Cyrillic letters А..я in order.
// 0x98 has no character in the code page and reads as the replacement character.
constexpr std::array<char32_t, 64> UpperHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0xFFFD, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
};

char32_t unicodeOf(unsigned char byte) {
  if (byte < 0x80) return byte;
  if (byte < 0xC0) return UpperHalf[byte - 0x80];
  return 0x0410 + (byte - 0xC0);
}

// Reads one UTF-8 sequence from the front of `in`; malformed input yields U+FFFD.
char32_t takeUtf8(std::string_view& in) {
  const auto lead = static_cast<unsigned char>(in.front());
  int length = lead < 0x80           ? 1
               : (lead >> 5) == 0x6  ? 2
               : (lead >> 4) == 0xE  ? 3
               : (lead >> 3) == 0x1E ? 4
                                     : 0;
  if (length == 0 || static_cast<std::size_t>(length) > in.size()) {
    in.remove_prefix(1);
    return 0xFFFD;
  }
  char32_t c = length == 1 ? lead : lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(in[i]);
    if ((next & 0xC0) != 0x80) {
      in.remove_prefix(1);
      return 0xFFFD;
    }
    c = (c << 6) | (next & 0x3F);
  }
  in.remove_prefix(length);
  return c;
}

// The byte of a character in the code page; nothing for a character it lacks
// and for the replacement character of malformed UTF-8.
std::optional<char> cp1251ByteOf(char32_t c) {
  if (c == 0xFFFD) return std::nullopt;
  for (int b = 0; b < 256; ++b) {
    if (unicodeOf(static_cast<unsigned char>(b)) == c) return static_cast<char>(b);
  }
  return std::nullopt;
}

}  // namespace

std::string utf8FromCp1251(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() * 2);
  for (char byte : bytes) appendUtf8(out, unicodeOf(static_cast<unsigned char>(byte)));
  return out;
}

std::string cp1251FromUtf8(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  while (!utf8.empty()) out += cp1251ByteOf(takeUtf8(utf8)).value_or('?');
  return out;
}

std::optional<char32_t> firstCharacterOutsideCp1251(std::string_view utf8) {
  while (!utf8.empty()) {
    const char32_t c = takeUtf8(utf8);
    if (!cp1251ByteOf(c)) return c;
  }
  return std::nullopt;
}

}  // namespace zorvik
