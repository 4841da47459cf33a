#pragma once

// Where media files are looked up and read. The game's media folder finds its
// files through this; folders on disk in the game, files held in memory in
// tests.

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

}  // namespace zorvik
