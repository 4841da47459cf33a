#pragma once

// The media files on disk, below one folder: the pack's or a parent's own. A
// media path such as "Bin/Image/5.jpg" is found however the letters of its
// folders and file are cased, because the media pack was first put together on
// a system that does not tell case apart.

#include <filesystem>
#include <istream>
#include <memory>
#include <optional>
#include <string>

#include "media/file_system.h"

namespace zorvik {

class DiskFileSystem : public FileSystem {
 public:
  explicit DiskFileSystem(std::filesystem::path base = ".");

  std::optional<std::string> find(const std::string& mediaPath) const override;
  std::unique_ptr<std::istream> openForReading(const std::string& foundPath) const override;

 private:
  std::filesystem::path base_;
};

}  // namespace zorvik
