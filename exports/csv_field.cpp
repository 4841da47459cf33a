/*
 * Guards a leading formula sign first and quotes second, so =1,2 becomes "'=1,2" with the
 * apostrophe inside the quotes.
 */
#include "exports/csv_field.h"

namespace zorvik {

std::string csvField(const std::string& text) {
  const bool formula = !text.empty() && std::string("=+-@\t\r").find(text[0]) != std::string::npos;
  const std::string shown = formula ? "'" + text : text;
  if (shown.find_first_of(",\"\r\n") == std::string::npos) return shown;
  std::string quoted = "\"";
  for (const char c : shown) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

}  // namespace zorvik
