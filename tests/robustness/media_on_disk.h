#pragma once

// A full media pack of our own on disk, below a fresh temporary folder, laid
// out as the game looks for it, for tests to spoil file by file.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "media_folder/media_pack_layout.h"
#include "tests/support/temp_folder.h"

namespace zorvik::testing {

class MediaOnDisk {
 public:
  // Small pictures, short silent WAVs, two caption lines.
  MediaOnDisk();

  const std::filesystem::path& root() const { return folder_.path(); }

  void write(const std::string& mediaPath, const std::string& bytes);
  void write(const std::string& mediaPath, const std::vector<std::uint8_t>& bytes);
  // A folder where a file should stand.
  void replaceWithFolder(const std::string& mediaPath);

  // The files of the pack, by kind.
  static std::vector<std::string> picturePaths();
  static std::vector<std::string> soundPaths();
  static std::vector<std::string> captionPaths();

 private:
  TempFolder folder_;
};

// A valid RIFF WAVE file of a few milliseconds of silence.
std::string silentWav();

}  // namespace zorvik::testing
