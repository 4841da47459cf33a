#pragma once

// A caption file of the final slideshow: one caption a line, 8-bit
// windows-1251 text, CR LF or LF line ends, lines of any length.

#include <istream>
#include <memory>
#include <string>

namespace zorvik {

class CaptionFile {
 public:
  explicit CaptionFile(std::unique_ptr<std::istream> in);

  // The next line as UTF-8 without its line end; empty once the file is exhausted
  // or unreadable.
  std::string readLine();

 private:
  std::unique_ptr<std::istream> in_;
};

}  // namespace zorvik
