#pragma once

// The game's media as files of the media pack: each cue, melody, picture and
// caption file found by its name below Bin/, through a file lookup that on
// disk does not mind the case of the letters.

#include "game/ports.h"
#include "media/file_system.h"

namespace zorvik {

class MediaFolder : public MediaLibrary {
 public:
  explicit MediaFolder(const FileSystem& files);

  std::optional<std::string> findCue(Cue cue) const override;
  std::optional<std::string> findMelody(int pictureNo) const override;
  std::optional<std::string> findPicture(int pictureNo) const override;
  std::unique_ptr<CaptionFile> openCaptionFile(Language language) const override;

 private:
  const FileSystem& files_;
};

}  // namespace zorvik
