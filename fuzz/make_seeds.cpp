// Writes the fuzzers' first inputs into <folder>/jpeg, <folder>/captions and
// <folder>/wav: small pictures of every kind we meet, some with an EXIF block
// or stray bytes as cameras write them, each behind the byte that picks the
// decoding target, caption files with each line end and code-page byte, and
// short sounds in every encoding the game plays; and into <folder>/records
// progress records: a sound one, one cut short, one of a later version and
// one with numbers at the ends of their range.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "media/cp1251.h"
#include "record/progress_record.h"
#include "record/sqlite_database.h"
#include "tests/support/jpeg_writer.h"
#include "tests/support/wave_writer.h"

namespace {

namespace fs = std::filesystem;
using zorvik::testing::ByteOrder;
using zorvik::testing::exifBlock;
using zorvik::testing::JpegKind;
using zorvik::testing::SampleJpeg;
using Bytes = std::vector<std::uint8_t>;

// The JPEG marker of the APP1 segment, where EXIF data is kept.
constexpr std::uint8_t App1 = 0xE1;

// Binary mode keeps line ends as given; in text mode Windows would turn each LF into CR LF and
// spoil the caption seeds.
void writeFile(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

Bytes withExif(const SampleJpeg& sample, const Bytes& block) {
  return zorvik::testing::withSegment(zorvik::testing::encodeSampleJpeg(sample), App1, block);
}

void writePictures(const fs::path& folder) {
  // Only the first 20 bytes of this block are kept, for a picture whose EXIF data stops early.
  Bytes cutExif = exifBlock(6);
  cutExif.resize(20);
  // 0xD9 is JPEG's end-of-image marker: twelve stray bytes go in front of it, and sixteen zeros
  // follow the end of the file below.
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
  // Counts up by one per picture. The JPEG fuzzer takes this byte modulo its three target sizes:
  // baseline gets 0 (320 x 320), progressive 1 (640 x 640), grayscale 2 (97 x 31), and cmyk 3,
  // which is 320 x 320 again.
  char target = 0;
  for (const auto& [name, jpeg] : pictures) {
    writeFile(folder / (name + ".jpg"), target++ + std::string(jpeg.begin(), jpeg.end()));
  }
}

void writeCaptions(const fs::path& folder) {
  std::string everyHighByte;
  // The counter is an int because an eight-bit one could never pass 0xFF to end the loop. The 128
  // bytes include 0x98, which has no character in the code page.
  for (int byte = 0x80; byte <= 0xFF; ++byte) everyHighByte += static_cast<char>(byte);
  const std::string first = zorvik::cp1251FromUtf8("Зелений лев");
  const std::string second = zorvik::cp1251FromUtf8("Ночное небо над морем");
  writeFile(folder / "crlf.tab", first + "\r\n" + second + "\r\n");
  writeFile(folder / "lf.tab", first + "\n" + second + "\n");
  writeFile(folder / "no-final-end.tab", first + "\r\n" + second);
  writeFile(folder / "high-bytes.tab", everyHighByte + "\r\n" + everyHighByte + "\n");
  // Reads as three empty lines, ended by LF, CR LF and LF, and then the text with one CR still on
  // it, since only the last CR belongs to the line end.
  writeFile(folder / "blank-lines.tab", "\n\r\n\n" + first + "\r\r\n");
}

void writeSounds(const fs::path& folder) {
  using namespace zorvik::testing;
  std::string stereo16;
  std::string mono24;
  std::string stereoFloat;
  for (int i = 0; i < 64; ++i) {
    // A sawtooth from -8000 to 7000 in steps of 1000, repeated four times over the 64 frames. The
    // second stereo channel is the first one negated.
    const int value = (i % 16 - 8) * 1000;
    stereo16 += littleEndian(value, 2) + littleEndian(-value, 2);
    // Times 256 moves a 16-bit value to the same loudness in 24 bits: -8000 becomes -2048000.
    mono24 += littleEndian(value * 256, 3);
    // Scales to the range of float samples, -1 to 1: -8000 becomes about -0.244.
    const float share = static_cast<float>(value) / 32768.0f;
    stereoFloat += floatBytes(share) + floatBytes(-share);
  }
  writeFile(folder / "pcm16-mono.wav", shortTone());
  writeFile(folder / "pcm8.wav",
            riffWave(formatChunk(PcmTag, 1, 8000, 8) + chunk("data", "\x10\x80\xF0")));
  // The LIST chunk stands between format and data, so a reader has to step over it to find the
  // samples.
  writeFile(folder / "pcm16-stereo-list.wav",
            riffWave(formatChunk(PcmTag, 2, 44100, 16) +
                     chunk("LIST", "INFOINAM" + chunk("", "tune")) + chunk("data", stereo16)));
  writeFile(folder / "pcm24.wav",
            riffWave(formatChunk(PcmTag, 1, 48000, 24) + chunk("data", mono24)));
  // Reuses the 16-bit stereo bytes: each left and right pair is read as one 32-bit sample, so the
  // 256 bytes make 64 mono samples.
  writeFile(folder / "pcm32.wav",
            riffWave(formatChunk(PcmTag, 1, 96000, 32) + chunk("data", stereo16)));
  writeFile(folder / "float-extensible.wav",
            riffWave(extensibleFormatChunk(FloatTag, 2, 48000, 32) + chunk("data", stereoFloat)));
  writeFile(folder / "pcm24-extensible.wav",
            riffWave(extensibleFormatChunk(PcmTag, 1, 48000, 24) + chunk("data", mono24)));
  writeFile(folder / "double.wav", riffWave(formatChunk(FloatTag, 1, 22050, 64) +
                                            chunk("data", doubleBytes(0.5) + doubleBytes(-0.5))));
  writeFile(folder / "mulaw.wav",
            riffWave(formatChunk(MulawTag, 1, 8000, 8) + chunk("data", "\x80\xFF\x00")));
  writeFile(folder / "alaw.wav",
            riffWave(formatChunk(AlawTag, 1, 8000, 8) + chunk("data", "\xD5\x55\x2A")));
  writeFile(folder / "ima-adpcm.wav", imaAdpcmWave(1000));
  writeFile(folder / "ms-adpcm.wav", msAdpcmWave(-700));
}

void writeRecords(const fs::path& folder) {
  const fs::path sound = folder / "sound.sqlite";
  // Without this, a second run into the same folder would add its answers to the record of the
  // first.
  fs::remove(sound);
  {
    // The inner block ends the record's life before its file is read and copied below.
    auto record = zorvik::ProgressRecord::openForWriting(sound, "", [](const std::string&) {});
    for (int b = 1; b <= 9; ++b) {
      // Only 2 x 7 is answered wrongly: for b = 7 the answer is 15, marked false, after 6300 ms.
      // For b = 3 it is 6, marked true, after 2700 ms.
      record->add({{1, 2, b, 2 * b + (b == 7), b != 7, 900L * b}, 1797260400000 + 1000L * b});
    }
    // A right answer to 2 x 7 three seconds after the wrong one, so one fact holds both kinds.
    record->add({{1, 2, 7, 14, true, 3000}, 1797260410000});
  }
  std::ifstream in(sound, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  writeFile(folder / "cut-short.sqlite", bytes.substr(0, bytes.size() / 2));

  const fs::path later = folder / "later-version.sqlite";
  fs::copy_file(sound, later, fs::copy_options::overwrite_existing);
  // DELETE journal mode keeps the change in the database file itself rather than in a write-ahead
  // log beside it, as a seed must be a single file. The temporary connection closes at the end of
  // the statement.
  zorvik::SqliteDatabase(later, zorvik::SqliteDatabase::Access::ReadWrite)
      .execute("PRAGMA journal_mode = DELETE; PRAGMA user_version = 3");

  const fs::path extreme = folder / "extreme-numbers.sqlite";
  fs::copy_file(sound, extreme, fs::copy_options::overwrite_existing);
  // The times are the largest and smallest 64-bit integers, so sums and differences made from them
  // can overflow. The last update has no WHERE and changes every row of the totals.
  zorvik::SqliteDatabase(extreme, zorvik::SqliteDatabase::Access::ReadWrite)
      .execute(
          "PRAGMA journal_mode = DELETE;"
          "UPDATE answers SET answered_at = 9223372036854775807, answer_ms = -1 WHERE id = 1;"
          "UPDATE answers SET answered_at = -9223372036854775808 WHERE id = 2;"
          "UPDATE fact_totals SET answers = 9223372036854775807, "
          "last_answered = -9223372036854775808");
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::cerr << "usage: " << argv[0] << " <seed folder>\n";
    return 2;
  }
  const fs::path folder = argv[1];
  // std::ofstream creates files but not folders, so all four must exist before the writers run.
  fs::create_directories(folder / "jpeg");
  fs::create_directories(folder / "captions");
  fs::create_directories(folder / "wav");
  fs::create_directories(folder / "records");
  writePictures(folder / "jpeg");
  writeCaptions(folder / "captions");
  writeSounds(folder / "wav");
  writeRecords(folder / "records");
  return 0;
}
