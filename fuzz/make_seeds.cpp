// Writes the fuzzers' first inputs into <folder>/jpeg and <folder>/captions:
// small pictures of every kind we meet, some with an EXIF block or stray bytes
// as cameras write them, each behind the byte that picks the decoding target,
// and caption files with each line end and code-page byte.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "media/cp1251.h"
#include "tests/support/jpeg_writer.h"

namespace {

namespace fs = std::filesystem;
using zorvik::testing::ByteOrder;
using zorvik::testing::exifBlock;
using zorvik::testing::JpegKind;
using zorvik::testing::SampleJpeg;
using Bytes = std::vector<std::uint8_t>;

constexpr std::uint8_t App1 = 0xE1;

void writeFile(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

Bytes withExif(const SampleJpeg& sample, const Bytes& block) {
  return zorvik::testing::withSegment(zorvik::testing::encodeSampleJpeg(sample), App1, block);
}

void writePictures(const fs::path& folder) {
  Bytes cutExif = exifBlock(6);
  cutExif.resize(20);
  Bytes withJunk = zorvik::testing::withBytesBefore(
      zorvik::testing::encodeSampleJpeg({32, 32, JpegKind::Progressive, 80}), 0xD9,
      Bytes(12, 0x55));
  withJunk.insert(withJunk.end(), 16, 0);
  const std::vector<std::pair<std::string, Bytes>> pictures = {
      {"baseline", zorvik::testing::encodeSampleJpeg({48, 40, JpegKind::Baseline, 80})},
      {"progressive", zorvik::testing::encodeSampleJpeg({40, 48, JpegKind::Progressive, 80})},
      {"grayscale", zorvik::testing::encodeSampleJpeg({33, 17, JpegKind::Grayscale, 80})},
      {"cmyk", zorvik::testing::encodeSampleJpeg({24, 24, JpegKind::Cmyk, 80})},
      {"tiny", zorvik::testing::encodeSampleJpeg({1, 1, JpegKind::Baseline, 50})},
      {"exif-6", withExif({48, 32, JpegKind::Baseline, 80}, exifBlock(6))},
      {"exif-8-motorola",
       withExif({32, 24, JpegKind::Progressive, 80}, exifBlock(8, ByteOrder::Motorola))},
      {"exif-5-cmyk", withExif({24, 16, JpegKind::Cmyk, 80}, exifBlock(5))},
      {"exif-cut-grayscale", withExif({16, 24, JpegKind::Grayscale, 80}, cutExif)},
      {"stray-bytes", withJunk},
  };
  char target = 0;
  for (const auto& [name, jpeg] : pictures) {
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
