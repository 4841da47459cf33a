#include "media_folder/media_folder.h"

#include "media_folder/media_pack_layout.h"

namespace zorvik {

MediaFolder::MediaFolder(const FileSystem& files) : files_(files) {}

std::optional<std::string> MediaFolder::findCue(Cue cue) const { return files_.find(cuePath(cue)); }

std::optional<std::string> MediaFolder::findMelody(int pictureNo) const {
  return files_.find(melodyPath(pictureNo));
}

std::optional<std::string> MediaFolder::findPicture(int pictureNo) const {
  return files_.find(picturePath(pictureNo));
}

std::unique_ptr<CaptionFile> MediaFolder::openCaptionFile(Language language) const {
  const auto found = files_.find(captionFilePath(language));
  if (!found) return nullptr;
  return std::make_unique<CaptionFile>(files_.openForReading(*found));
}

}  // namespace zorvik
