#pragma once

#include <string>
#include <string_view>

namespace zorvik {

// Decodes 8-bit windows-1251 text (the code page of the caption files) to UTF-8.
std::string utf8FromCp1251(std::string_view bytes);

// The other way, for texts that are written as caption files; characters the
// code page lacks become '?'.
std::string cp1251FromUtf8(std::string_view utf8);

}  // namespace zorvik
