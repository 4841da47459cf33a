#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zorvik {

// One character read from UTF-8, and how many bytes it took.
struct Utf8Character {
  char32_t value;
  std::size_t length;
};

// The character that starts at byte `at` of `text`; nothing for bytes that
// are not UTF-8: a stray continuation byte, a sequence cut short, an overlong
// form, a surrogate or a number past U+10FFFF.
std::optional<Utf8Character> utf8CharacterAt(std::string_view text, std::size_t at);

void appendUtf8(std::string& text, char32_t c);
// One character as UTF-8.
std::string utf8Of(char32_t c);

}  // namespace zorvik
