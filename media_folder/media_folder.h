#pragma once

// The game's media as files of the media pack: each cue, melody, picture and
// caption file found by its name below Bin/, through a file lookup that on
// disk does not mind the case of the letters. A parent's own folder may lie
// over the pack: a file of theirs wins over the pack's file of the same name,
// and the game still sees one media library.

#include <optional>
#include <string>
#include <vector>

#include "game/ports.h"
#include "media/file_system.h"

namespace zorvik {

class MediaFolder : public MediaLibrary {
 public:
  explicit MediaFolder(const FileSystem& files);
  // The folders in the order they win: the first that has a file gives it.
  explicit MediaFolder(std::vector<const FileSystem*> folders);

  std::optional<std::string> findCue(Cue cue) const override;
  std::optional<std::string> findMelody(int pictureNo) const override;
  std::optional<std::string> findPicture(int pictureNo) const override;
  std::unique_ptr<CaptionFile> openCaptionFile(Language language) const override;

 private:
  // A found file, with the folder that found it: the one to read it through.
  struct Found {
    std::string path;
    const FileSystem* folder;
  };

  std::optional<Found> find(const std::string& mediaPath) const;
  std::optional<std::string> findPath(const std::string& mediaPath) const;

  std::vector<const FileSystem*> folders_;
};

}  // namespace zorvik
