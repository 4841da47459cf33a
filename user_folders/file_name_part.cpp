/*
 * Cleans a name in two passes: unwanted characters become '-', then the ends are trimmed.
 */
#include "user_folders/file_name_part.h"

#include <string_view>

namespace zorvik {
namespace {

constexpr std::string_view Forbidden = "/\\:*?\"<>|";

bool isAsciiControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

// U+0080 to U+009F in UTF-8: 0xC2, then 0x80 to 0x9F.
bool isC1Control(const std::string& text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  // 0xC2 also leads printable characters such as U+00A9, so the second byte has to decide.
  if (lead != 0xC2 || at + 1 >= text.size()) return false;
  const auto next = static_cast<unsigned char>(text[at + 1]);
  return next >= 0x80 && next <= 0x9F;
}

}  // namespace

std::string safeFileNamePart(const std::string& name) {
  std::string safe;
  for (std::size_t at = 0; at < name.size(); ++at) {
    const char c = name[at];
    if (isC1Control(name, at)) {
      safe += '-';
      // Skips the control's second byte, so the pair gives one '-' and leaves no stray
      // continuation byte.
      ++at;
    } else if (isAsciiControl(static_cast<unsigned char>(c)) ||
               Forbidden.find(c) != std::string_view::npos) {
      safe += '-';
    } else {
      safe += c;
    }
  }
  const std::size_t first = safe.find_first_not_of(" .");
  if (first == std::string::npos) return {};
  // Finds something whenever `first` did; dots at the end stay, so " ..a/b. " becomes "a-b.".
  const std::size_t last = safe.find_last_not_of(' ');
  return safe.substr(first, last - first + 1);
}

}  // namespace zorvik
