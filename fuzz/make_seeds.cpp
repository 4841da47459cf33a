// Writes the fuzzers' first inputs into <folder>/jpeg and <folder>/captions:
// small pictures of every kind we meet, each behind the byte that picks the
// decoding target, and caption files with each line end and code-page byte.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "media/cp1251.h"
#include "tests/support/jpeg_writer.h"

namespace {

namespace fs = std::filesystem;
using zorvik::testing::JpegKind;
using zorvik::testing::SampleJpeg;

void writeFile(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

void writePictures(const fs::path& folder) {
  const std::vector<std::pair<std::string, SampleJpeg>> pictures = {
      {"baseline", {48, 40, JpegKind::Baseline, 80}},
      {"progressive", {40, 48, JpegKind::Progressive, 80}},
      {"grayscale", {33, 17, JpegKind::Grayscale, 80}},
      {"cmyk", {24, 24, JpegKind::Cmyk, 80}},
      {"tiny", {1, 1, JpegKind::Baseline, 50}},
  };
  char target = 0;
  for (const auto& [name, sample] : pictures) {
    const std::vector<std::uint8_t> jpeg = zorvik::testing::encodeSampleJpeg(sample);
    writeFile(folder / (name + ".jpg"), target++ + std::string(jpeg.begin(), jpeg.end()));
  }
}

void writeCaptions(const fs::path& folder) {
  std::string everyHighByte;
  for (int byte = 0x80; byte <= 0xFF; ++byte) everyHighByte += static_cast<char>(byte);
  const std::string first = zorvik::cp1251FromUtf8("Зелений лев");
  const std::string second = zorvik::cp1251FromUtf8("Ночное небо над морем");
  writeFile(folder / "crlf.tab", first + "\r\n" + second + "\r\n");
  writeFile(folder / "lf.tab", first + "\n" + second + "\n");
  writeFile(folder / "no-final-end.tab", first + "\r\n" + second);
  writeFile(folder / "high-bytes.tab", everyHighByte + "\r\n" + everyHighByte + "\n");
  writeFile(folder / "blank-lines.tab", "\n\r\n\n" + first + "\r\r\n");
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::cerr << "usage: " << argv[0] << " <seed folder>\n";
    return 2;
  }
  const fs::path folder = argv[1];
  fs::create_directories(folder / "jpeg");
  fs::create_directories(folder / "captions");
  writePictures(folder / "jpeg");
  writeCaptions(folder / "captions");
  return 0;
}
