/*
 * Builds a complete media pack under a new temporary folder and deletes it with the object. The
 * constructor walks the three path lists and passes each entry to write(), which can also
 * overwrite a file later. The lists are fixed by count and name, not read from the disk, so they
 * stay the same after a file is spoilt.
 */
#include "media_folder.h"

#include <fstream>
#include <random>
#include <stdexcept>

#include "tests/support/jpeg_writer.h"

namespace zorvik::testing {
namespace {

namespace fs = std::filesystem;

fs::path freshFolder() {
  std::random_device seed;
  const fs::path folder = fs::temp_directory_path() / ("zorvik-bad-media-" + std::to_string(seed()));
  fs::create_directories(folder);
  return folder;
}

// Lowest byte first, as RIFF wants its numbers: 22050 is 0x5622, so four bytes give 22 56 00 00.
void appendLittleEndian(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

}  // namespace

std::string silentWav() {
  constexpr std::uint32_t sampleRate = 22050;
  constexpr std::uint32_t dataBytes = 2 * 441;  // 20 ms of 16-bit mono
  std::string wav = "RIFF";
  // The RIFF size counts what follows this field: 4 bytes of WAVE, 24 of the fmt chunk, 8 of the
  // data chunk's header and 882 of samples, 918 in all.
  appendLittleEndian(wav, 36 + dataBytes, 4);
  wav += "WAVEfmt ";
  appendLittleEndian(wav, 16, 4);
  appendLittleEndian(wav, 1, 2);  // PCM
  appendLittleEndian(wav, 1, 2);  // mono
  appendLittleEndian(wav, sampleRate, 4);
  appendLittleEndian(wav, sampleRate * 2, 4);
  appendLittleEndian(wav, 2, 2);
  appendLittleEndian(wav, 16, 2);
  wav += "data";
  appendLittleEndian(wav, dataBytes, 4);
  wav += std::string(dataBytes, '\0');
  return wav;
}

MediaFolder::MediaFolder() : root_(freshFolder()) {
  const std::vector<std::uint8_t> picture = testing::encodeSampleJpeg({48, 48, testing::JpegKind::Baseline, 80});
  for (const std::string& path : picturePaths()) write(path, picture);
  for (const std::string& path : soundPaths()) write(path, silentWav());
  for (const std::string& path : captionPaths()) write(path, "First\r\nSecond\r\n");
}

MediaFolder::~MediaFolder() {
  // Both calls below report failure through this instead of throwing, which in a destructor would
  // end the program.
  std::error_code ignored;
  // A folder left with mode 000 must still go.
  fs::permissions(root_, fs::perms::owner_all, fs::perm_options::add, ignored);
  fs::remove_all(root_, ignored);
}

void MediaFolder::write(const std::string& mediaPath, const std::string& bytes) {
  const fs::path path = root_ / mediaPath;
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

void MediaFolder::write(const std::string& mediaPath, const std::vector<std::uint8_t>& bytes) {
  write(mediaPath, std::string(bytes.begin(), bytes.end()));
}

void MediaFolder::replaceWithFolder(const std::string& mediaPath) {
  const fs::path path = root_ / mediaPath;
  // The file must go first, since create_directories cannot make a folder where a file stands.
  fs::remove(path);
  fs::create_directories(path);
}

std::vector<std::string> MediaFolder::picturePaths() {
  std::vector<std::string> paths;
  for (int n = 0; n < PictureCount; ++n) paths.push_back("Bin/Image/" + std::to_string(n) + ".jpg");
  return paths;
}

std::vector<std::string> MediaFolder::soundPaths() {
  std::vector<std::string> paths;
  for (int n = 0; n < PictureCount; ++n) paths.push_back("Bin/Melody/" + std::to_string(n) + ".wav");
  // The leading zero keeps cue 01.wav apart from melody 1.wav, so the list has 43 different paths.
  for (const char* cue : {"01", "02", "03"}) paths.push_back(std::string("Bin/Melody/") + cue + ".wav");
  return paths;
}

std::vector<std::string> MediaFolder::captionPaths() {
  std::vector<std::string> paths;
  for (const std::string& name : CaptionFileNames) paths.push_back("Bin/Image/" + name);
  return paths;
}

}  // namespace zorvik::testing
