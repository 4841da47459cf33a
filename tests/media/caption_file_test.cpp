// Caption files of the slideshow: windows-1251 lines with CR LF or LF ends.

#include "media/caption_file.h"

#include <gtest/gtest.h>

#include <sstream>

#include "media/cp1251.h"

namespace zorvik {
namespace {

CaptionFile captionsOf(const std::string& bytes) {
  return CaptionFile(std::make_unique<std::istringstream>(bytes));
}

TEST(CaptionFile, ReadsLinesWithEitherLineEndAndThenEmptyCaptions) {
  // The blank line after "Knight" and the end of the bytes both read as "", so a caller cannot
  // tell them apart.
  CaptionFile file = captionsOf("\xC4\xF0\xE0\xEA\xEE\xED\r\nKnight\n\nlast without end");
  EXPECT_EQ(file.readLine(), "Дракон");
  EXPECT_EQ(file.readLine(), "Knight");
  EXPECT_EQ(file.readLine(), "");
  EXPECT_EQ(file.readLine(), "last without end");
  EXPECT_EQ(file.readLine(), "");
  EXPECT_EQ(file.readLine(), "");
}

TEST(CaptionFile, NoStreamGivesEmptyCaptions) {
  CaptionFile file(nullptr);
  EXPECT_EQ(file.readLine(), "");
}

TEST(CaptionFile, LinesOfAnyLength) {
  // 1 << 20 is 1,048,576 characters: a line must not be cut at some buffer size, and the CR LF
  // after it must still be taken off.
  const std::string megabyte(1 << 20, 'a');
  CaptionFile file = captionsOf(megabyte + "\r\nnext\r\n");
  EXPECT_EQ(file.readLine(), megabyte);
  EXPECT_EQ(file.readLine(), "next");
}

TEST(Cp1251, EveryByteDecodesAndCyrillicRoundTrips) {
  const std::string ukrainian = "Їжак і ґудзик: Єва, Ўсё «ок» №1 — ok";
  EXPECT_EQ(utf8FromCp1251(cp1251FromUtf8(ukrainian)), ukrainian);
  EXPECT_EQ(utf8FromCp1251("\xAF\xBF\xA5\xB4\xB2\xB3\xAA\xBA"), "ЇїҐґІіЄє");
  // The three bytes are U+FFFD, the replacement character, in UTF-8.
  EXPECT_EQ(utf8FromCp1251("\x98"), "\xEF\xBF\xBD");  // no character in the code page
  // One "?" for each character, not for each byte: the two characters take six bytes in UTF-8.
  EXPECT_EQ(cp1251FromUtf8("日本"), "??");
}

}  // namespace
}  // namespace zorvik
