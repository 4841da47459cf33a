#pragma once

// A media folder of our own on disk, below a fresh temporary folder, laid out
// as the game looks for it: Bin/Image/0.jpg .. 39.jpg, the caption files next
// to them, Bin/Melody/0.wav .. 39.wav and the cues.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace zorvik::testing {

inline constexpr int PictureCount = 40;
inline const std::vector<std::string> CaptionFileNames = {"umnua.tab", "umnru.tab", "umnen.tab"};

class MediaFolder {
 public:
  // A full, sound pack: small pictures, short silent WAVs, two caption lines.
  MediaFolder();
  ~MediaFolder();
  MediaFolder(const MediaFolder&) = delete;
  MediaFolder& operator=(const MediaFolder&) = delete;

  const std::filesystem::path& root() const { return root_; }

  void write(const std::string& mediaPath, const std::string& bytes);
  void write(const std::string& mediaPath, const std::vector<std::uint8_t>& bytes);
  // A folder where a file should stand.
  void replaceWithFolder(const std::string& mediaPath);

  // Every picture, every melody and cue, every caption file.
  static std::vector<std::string> picturePaths();
  static std::vector<std::string> soundPaths();
  static std::vector<std::string> captionPaths();

 private:
  std::filesystem::path root_;
};

// A valid RIFF WAVE file of a few milliseconds of silence.
std::string silentWav();

}  // namespace zorvik::testing
