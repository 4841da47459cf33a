// The caption files of the slideshow: 40 lines each, CR LF after every line,
// Ukrainian and Russian in windows-1251, English in plain ASCII.

#include <gtest/gtest.h>

#include <QDir>
#include <string>
#include <vector>

#include "generated_pack.h"
#include "media/cp1251.h"

namespace zorvik {
namespace {

struct CaptionCase {
  std::string file;
  std::string firstLine;  // UTF-8
  bool ascii;
};

std::vector<std::string> crlfLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < bytes.size()) {
    const std::size_t end = bytes.find("\r\n", at);
    if (end == std::string::npos) {
      lines.push_back(bytes.substr(at));  // a last line without its line end
      break;
    }
    lines.push_back(bytes.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

TEST(MediaPackCaptions, FortyLinesInTheRightCodePage) {
  const std::vector<CaptionCase> cases = {
      {"umnua.tab", "Синій дракон летить над замком сонячного ранку.", false},
      {"umnru.tab", "Синий дракон летит над замком солнечным утром.", false},
      {"umnen.tab", "A blue dragon flies over the castle on a sunny morning.", true},
  };
  for (const CaptionCase& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string bytes = test::readBytes(
        QDir(test::generatedPack().path()).filePath(QString::fromStdString("Bin/Image/" + c.file)));
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    const std::vector<std::string> lines = crlfLines(bytes);
    ASSERT_EQ(lines.size(), 40u);
    EXPECT_EQ(utf8FromCp1251(lines.front()), c.firstLine);
    for (const std::string& line : lines) {
      EXPECT_FALSE(line.empty());
      EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << "a stray line end in: " << line;
      // The code page turns a character it lacks into '?', so a question mark
      // means a caption lost a letter.
      EXPECT_EQ(line.find('?'), std::string::npos) << utf8FromCp1251(line);
      if (c.ascii) {
        for (char ch : line) EXPECT_LT(static_cast<unsigned char>(ch), 0x80) << line;
      }
    }
  }
}

}  // namespace
}  // namespace zorvik
