#pragma once

// The outside world as the game's rules see it. Production hands in the real
// desktop (files below the working directory, the Qt picture box, the sound
// player, the browser, a clock-seeded generator); tests hand in fakes.

#include <istream>
#include <memory>
#include <optional>
#include <string>

namespace zorvik {

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // The path to open for a media path such as "Bin/Image/5.jpg", if a regular
  // file stands there; nothing for a missing file or a folder.
  virtual std::optional<std::string> find(const std::string& mediaPath) const = 0;
  // An open stream for a path that find() gave, or nullptr when it cannot be read.
  virtual std::unique_ptr<std::istream> openForReading(const std::string& foundPath) const = 0;
};

class PictureBox {
 public:
  virtual ~PictureBox() = default;
  // Decodes the picture and shows it under the board; false (and the picture
  // on show stays) when the file cannot be decoded.
  virtual bool load(const std::string& foundPath) = 0;
};

class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  // Starts the sound and returns at once; a new sound stops the one before.
  virtual void play(const std::string& foundPath) = 0;
};

class WebBrowser {
 public:
  virtual ~WebBrowser() = default;
  // Hands the address to the desktop; silent when nothing can open it.
  virtual void open(const std::string& address) = 0;
};

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // A uniform whole number from 0 to n - 1.
  virtual int below(int n) = 0;
};

struct Platform {
  FileSystem& files;
  PictureBox& pictures;
  SoundPlayer& sounds;
  WebBrowser& browser;
  RandomSource& random;
};

}  // namespace zorvik
