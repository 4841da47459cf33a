/*
 * Fills a temporary folder with a small but complete media pack, whose files can then be
 * overwritten or turned into folders one at a time. What belongs to the pack comes from
 * mediaPackFiles(), sorted into pictures, sounds and captions by file ending alone. The
 * constructor sends each of those lists through write(), and folder_ supplies the root that the
 * paths are joined to.
 */
#include "tests/robustness/media_on_disk.h"

#include <fstream>
#include <stdexcept>

#include "tests/support/jpeg_writer.h"

namespace zorvik::testing {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> packFilesEndingIn(const std::string& ending) {
  std::vector<std::string> paths;
  for (const std::string& file : mediaPackFiles()) {
    // The match is case-sensitive and keeps the order of mediaPackFiles().
    if (file.ends_with(ending)) paths.push_back(file);
  }
  return paths;
}

void appendLittleEndian(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

}  // namespace

std::string silentWav() {
  constexpr std::uint32_t sampleRate = 22050;
  constexpr std::uint32_t dataBytes = 2 * 441;  // 20 ms of 16-bit mono
  std::string wav = "RIFF";
  appendLittleEndian(wav, 36 + dataBytes, 4);
  wav += "WAVEfmt ";
  appendLittleEndian(wav, 16, 4);
  appendLittleEndian(wav, 1, 2);  // PCM
  appendLittleEndian(wav, 1, 2);  // mono
  appendLittleEndian(wav, sampleRate, 4);
  // Bytes per second: 22050 frames of 2 bytes make 44100. The next two fields are the 2 bytes of a
  // frame and the 16 bits of a sample.
  appendLittleEndian(wav, sampleRate * 2, 4);
  appendLittleEndian(wav, 2, 2);
  appendLittleEndian(wav, 16, 2);
  wav += "data";
  appendLittleEndian(wav, dataBytes, 4);
  wav += std::string(dataBytes, '\0');
  return wav;
}

MediaOnDisk::MediaOnDisk() {
  const std::vector<std::uint8_t> picture =
      testing::encodeSampleJpeg({48, 48, testing::JpegKind::Baseline, 80});
  for (const std::string& path : picturePaths()) write(path, picture);
  for (const std::string& path : soundPaths()) write(path, silentWav());
  for (const std::string& path : captionPaths()) write(path, "First\r\nSecond\r\n");
}

void MediaOnDisk::write(const std::string& mediaPath, const std::string& bytes) {
  const fs::path path = root() / mediaPath;
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

void MediaOnDisk::write(const std::string& mediaPath, const std::vector<std::uint8_t>& bytes) {
  write(mediaPath, std::string(bytes.begin(), bytes.end()));
}

void MediaOnDisk::replaceWithFolder(const std::string& mediaPath) {
  const fs::path path = root() / mediaPath;
  // A missing file is no error here, but a folder with something in it makes this throw.
  fs::remove(path);
  fs::create_directories(path);
}

std::vector<std::string> MediaOnDisk::picturePaths() { return packFilesEndingIn(".jpg"); }
std::vector<std::string> MediaOnDisk::soundPaths() { return packFilesEndingIn(".wav"); }
std::vector<std::string> MediaOnDisk::captionPaths() { return packFilesEndingIn(".tab"); }

}  // namespace zorvik::testing
