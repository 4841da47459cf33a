#pragma once

// The game's media on this computer's disk: a parent's own folder lying over
// the pack, as the one media library the game sees.

#include <vector>

#include "media/disk_file_system.h"
#include "media_folder/media_folder.h"
#include "media_folder/media_places.h"

namespace zorvik {

class DiskMedia {
 public:
  explicit DiskMedia(const MediaPlaces& places);
  DiskMedia(const DiskMedia&) = delete;
  DiskMedia& operator=(const DiskMedia&) = delete;

  MediaLibrary& library() { return library_; }

 private:
  // The library points into these, so they never change after construction.
  const std::vector<DiskFileSystem> folders_;
  MediaFolder library_;
};

}  // namespace zorvik
