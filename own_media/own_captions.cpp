/*
 * Turns windows-1251 caption files into UTF-8 lines and back, and tells beforehand whether a text
 * would survive the trip.
 */
#include "own_media/own_captions.h"

#include <cstdio>
#include <fstream>

#include "media/cp1251.h"
#include "unicode/utf8.h"

namespace zorvik {
namespace {

std::string codePointName(char32_t c) {
  char name[16];
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
  return name;
}

}  // namespace

std::vector<std::string> captionLinesIn(const std::optional<std::string>& file) {
  std::vector<std::string> lines;
  if (!file) return lines;
  std::ifstream in(*file, std::ios::binary);
  std::string bytes;
  while (static_cast<int>(lines.size()) < CaptionLineCount && std::getline(in, bytes)) {
    // getline drops only the LF, so the CR of a CR LF ending is taken off here; a file with bare
    // LF endings reads the same.
    if (!bytes.empty() && bytes.back() == '\r') bytes.pop_back();
    lines.push_back(utf8FromCp1251(bytes));
  }
  return lines;
}

std::string captionFileBytes(const std::vector<std::string>& lines) {
  std::string bytes;
  for (std::size_t i = 0; i < static_cast<std::size_t>(CaptionLineCount); ++i) {
    if (i < lines.size()) bytes += cp1251FromUtf8(lines[i]);
    bytes += "\r\n";
  }
  return bytes;
}

std::string whyNotACaption(std::string_view utf8) {
  for (char c : utf8) {
    // Without the cast, where char is signed, the bytes of non-ASCII letters would be negative and
    // pass for control characters.
    if (static_cast<unsigned char>(c) < 0x20) return "a caption is one line of text";
  }
  const std::optional<char32_t> missing = firstCharacterOutsideCp1251(utf8);
  if (!missing) return {};
  if (*missing == 0xFFFD) return "the text is not UTF-8";
  return "caption files are written in windows-1251, which has no " + utf8Of(*missing) + " (" +
         codePointName(*missing) + ")";
}

}  // namespace zorvik
