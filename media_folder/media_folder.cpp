/*
 * Looks media paths up in a list of file systems and takes the first hit. The lookups for cues,
 * melodies, pictures and captions get their path from the pack layout and all end in find.
 */
#include "media_folder/media_folder.h"

#include <utility>

#include "media_folder/media_pack_layout.h"

namespace zorvik {

// Keeps a pointer, not a copy, so files must outlive this object.
MediaFolder::MediaFolder(const FileSystem& files) : folders_{&files} {}

MediaFolder::MediaFolder(std::vector<const FileSystem*> folders) : folders_(std::move(folders)) {}

std::optional<MediaFolder::Found> MediaFolder::find(const std::string& mediaPath) const {
  for (const FileSystem* folder : folders_) {
    if (auto path = folder->find(mediaPath)) return Found{std::move(*path), folder};
  }
  return std::nullopt;
}

std::optional<std::string> MediaFolder::findPath(const std::string& mediaPath) const {
  if (auto found = find(mediaPath)) return std::move(found->path);
  return std::nullopt;
}

std::optional<std::string> MediaFolder::findCue(Cue cue) const { return findPath(cuePath(cue)); }

std::optional<std::string> MediaFolder::findMelody(int pictureNo) const {
  return findPath(melodyPath(pictureNo));
}

std::optional<std::string> MediaFolder::findPicture(int pictureNo) const {
  return findPath(picturePath(pictureNo));
}

// Gives nullptr when no folder has the file. A parent's caption file stands in for the pack's as a
// whole; lines are not mixed here.
std::unique_ptr<CaptionFile> MediaFolder::openCaptionFile(Language language) const {
  const auto found = find(captionFilePath(language));
  if (!found) return nullptr;
  return std::make_unique<CaptionFile>(found->folder->openForReading(found->path));
}

}  // namespace zorvik
