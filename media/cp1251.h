#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zorvik {

// Decodes 8-bit windows-1251 text (the code page of the caption files) to UTF-8.
std::string utf8FromCp1251(std::string_view bytes);

// The other way, for texts that are written as caption files; characters the
// code page lacks become '?'.
std::string cp1251FromUtf8(std::string_view utf8);

// The first character of a UTF-8 text that the code page lacks, U+FFFD for
// bytes that are not UTF-8; nothing when every character has its byte.
std::optional<char32_t> firstCharacterOutsideCp1251(std::string_view utf8);

}  // namespace zorvik
