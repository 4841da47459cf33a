// Any bytes at all may sit in a caption file. Reading it line by line must give
// back exactly the file's lines: each one, written back to windows-1251, is the
// line as it stands in the file without its LF or CR LF, and after the last
// one only empty lines follow.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "media/caption_file.h"
#include "media/cp1251.h"

namespace {

// The lines as a plain split on LF sees them; a final LF ends the last line
// rather than starting an empty one.
std::vector<std::string> linesOf(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    std::string line = bytes.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

// 0x98 is the one byte the code page leaves without a character.
std::string asWrittenBack(std::string line) {
  for (char& byte : line) {
    if (static_cast<unsigned char>(byte) == 0x98) byte = '?';
  }
  return line;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  zorvik::CaptionFile captions(std::make_unique<std::istringstream>(bytes));
  for (const std::string& expected : linesOf(bytes)) {
    if (zorvik::cp1251FromUtf8(captions.readLine()) != asWrittenBack(expected)) __builtin_trap();
  }
  for (int i = 0; i < 3; ++i) {
    if (!captions.readLine().empty()) __builtin_trap();
  }
  return 0;
}
