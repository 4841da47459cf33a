#include "text/filled_text.h"

#include <vector>

namespace zorvik {

std::string replacedEverywhere(std::string text, std::string_view place, std::string_view with) {
  for (std::size_t at = text.find(place); at != std::string::npos;
       at = text.find(place, at + with.size())) {
    text.replace(at, place.size(), with);
  }
  return text;
}

// One pass over the text, so an argument that itself holds "%2" (a file's
// name may) stays as it is.
std::string filled(const std::string& text, std::initializer_list<std::string_view> arguments) {
  const std::vector<std::string_view> given(arguments);
  std::string result;
  for (std::size_t at = 0; at < text.size(); ++at) {
    std::size_t end = at + 1;
    // At most two digits: no text leaves more places than that.
    while (text[at] == '%' && end < text.size() && end < at + 3 && text[end] >= '0' &&
           text[end] <= '9') {
      ++end;
    }
    const std::size_t number = end > at + 1 ? std::stoul(text.substr(at + 1, end - at - 1)) : 0;
    if (number >= 1 && number <= given.size()) {
      result += given[number - 1];
      at = end - 1;
    } else {
      result += text[at];
    }
  }
  return result;
}

}  // namespace zorvik
