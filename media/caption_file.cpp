/*
 * Takes a stream line by line, strips the CR that getline leaves, and converts the rest to UTF-8.
 */
#include "media/caption_file.h"

#include "media/cp1251.h"

namespace zorvik {

CaptionFile::CaptionFile(std::unique_ptr<std::istream> in) : in_(std::move(in)) {}

std::string CaptionFile::readLine() {
  std::string bytes;
  if (!in_ || !std::getline(*in_, bytes)) return {};
  if (!bytes.empty() && bytes.back() == '\r') bytes.pop_back();
  return utf8FromCp1251(bytes);
}

}  // namespace zorvik
