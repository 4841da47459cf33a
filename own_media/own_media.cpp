#include "own_media/own_media.h"

#include <algorithm>
#include <system_error>
#include <vector>

#include "media/disk_file_system.h"
#include "media_folder/media_pack_format.h"
#include "media_folder/media_pack_layout.h"
#include "own_media/baseline_jpeg.h"
#include "own_media/file_replacement.h"
#include "own_media/own_captions.h"
#include "own_media/pack_melody.h"
#include "own_media/square_picture.h"

namespace zorvik {
namespace {

namespace fs = std::filesystem;

constexpr Language Languages[] = {Language::Ukrainian, Language::Russian, Language::English};

std::string languageName(Language language) {
  switch (language) {
    case Language::Russian:
      return "Russian";
    case Language::English:
      return "English";
    case Language::Ukrainian:
      break;
  }
  return "Ukrainian";
}

bool sameFolder(const fs::path& a, const fs::path& b) {
  std::error_code failure;
  return fs::equivalent(a, b, failure);
}

OwnMediaOutcome refused(std::string why) { return {false, std::move(why)}; }

// The lines the game reads with the line of the number changed.
std::vector<std::string> withLine(std::vector<std::string> lines, int pictureNo,
                                  const std::string& line) {
  lines[static_cast<std::size_t>(pictureNo)] = line;
  return lines;
}

}  // namespace

OwnMedia::OwnMedia(const MediaPlaces& places) : ownFolder_(places.ownFolder), pack_(places.pack) {}

std::optional<std::string> OwnMedia::findOwn(const std::string& mediaPath) const {
  if (!ownFolder_) return std::nullopt;
  return DiskFileSystem(*ownFolder_).find(mediaPath);
}

std::optional<std::string> OwnMedia::findInPack(const std::string& mediaPath) const {
  if (!pack_) return std::nullopt;
  return DiskFileSystem(*pack_).find(mediaPath);
}

std::string OwnMedia::whyNotWritable(int pictureNo, int numbers) const {
  if (pictureNo < 0 || pictureNo >= numbers) {
    return "there is no number " + std::to_string(pictureNo) + " here; the numbers go from 0 to " +
           std::to_string(numbers - 1);
  }
  if (!ownFolder_) {
    return "neither XDG_DATA_HOME nor HOME is set, so there is no folder for your own files";
  }
  if (pack_ && sameFolder(*ownFolder_, *pack_)) {
    return ownFolder_->string() + " is the media pack's folder, which is never written";
  }
  return {};
}

OwnMediaOutcome OwnMedia::replace(const std::string& mediaPath, const std::string& bytes,
                                  const std::string& done) {
  const fs::path target = *ownFolder_ / mediaPath;
  std::string error = replaceFile(target, bytes);
  if (!error.empty()) return refused(std::move(error));
  removeOtherSpellings(target);
  return {true, done + ": " + target.string()};
}

std::string OwnMedia::removeOwn(const std::string& mediaPath) {
  while (const std::optional<std::string> file = findOwn(mediaPath)) {
    std::error_code failure;
    fs::remove(*file, failure);
    if (failure) return *file + " cannot be removed: " + failure.message();
  }
  return {};
}

OwnMediaOutcome OwnMedia::setPicture(int pictureNo, const DecodedImage& upright) {
  std::string why = whyNotWritable(pictureNo, PictureFileCount);
  if (!why.empty()) return refused(std::move(why));
  if (upright.width == 0 || upright.height == 0) return refused("the picture is empty");
  return replace(picturePath(pictureNo), baselineJpeg(centredSquare(upright, PackPictureSide)),
                 "Picture " + std::to_string(pictureNo) + " is now yours");
}

OwnMediaOutcome OwnMedia::setPictureFromJpeg(int pictureNo, const std::string& file) {
  std::string why = whyNotWritable(pictureNo, PictureFileCount);
  if (!why.empty()) return refused(std::move(why));
  std::string error;
  const std::optional<DecodedImage> picture =
      decodeJpegFile(file, PackPictureSide, PackPictureSide, error);
  if (!picture) return refused(file + " is not a picture the game can read: " + error);
  return setPicture(pictureNo, *picture);
}

OwnMediaOutcome OwnMedia::setCaption(int pictureNo, Language language, const std::string& utf8) {
  std::string why = whyNotWritable(pictureNo, CaptionLineCount);
  if (why.empty()) why = whyNotACaption(utf8);
  if (!why.empty()) return refused(std::move(why));
  const std::string path = captionFilePath(language);
  std::vector<std::string> lines = captionLinesIn(findInPack(path));
  const std::vector<std::string> own = captionLinesIn(findOwn(path));
  lines.resize(static_cast<std::size_t>(CaptionLineCount));
  std::copy(own.begin(), own.end(), lines.begin());
  return replace(
      path, captionFileBytes(withLine(lines, pictureNo, utf8)),
      "Caption " + std::to_string(pictureNo) + " in " + languageName(language) + " is now yours");
}

OwnMediaOutcome OwnMedia::setMelody(int pictureNo, const std::string& file) {
  std::string why = whyNotWritable(pictureNo, PoolPictureCount);
  if (!why.empty()) return refused(std::move(why));
  std::string error;
  const std::optional<std::string> wav = packMelodyFrom(file, error);
  if (!wav) return refused(std::move(error));
  return replace(melodyPath(pictureNo), *wav,
                 "Melody " + std::to_string(pictureNo) + " is now yours");
}

std::string OwnMedia::resetCaption(int pictureNo, Language language) {
  const std::string path = captionFilePath(language);
  const std::optional<std::string> ownFile = findOwn(path);
  if (!ownFile) return {};
  std::vector<std::string> pack = captionLinesIn(findInPack(path));
  std::vector<std::string> own = captionLinesIn(ownFile);
  pack.resize(static_cast<std::size_t>(CaptionLineCount));
  own.resize(static_cast<std::size_t>(CaptionLineCount));
  own[static_cast<std::size_t>(pictureNo)] = pack[static_cast<std::size_t>(pictureNo)];
  if (own == pack) return removeOwn(path);
  const fs::path target = *ownFolder_ / path;
  std::string error = replaceFile(target, captionFileBytes(own));
  if (error.empty()) removeOtherSpellings(target);
  return error;
}

OwnMediaOutcome OwnMedia::reset(int pictureNo) {
  std::string why = whyNotWritable(pictureNo, PictureFileCount);
  if (why.empty()) why = removeOwn(picturePath(pictureNo));
  // 38 and 39 have no melody: 39.wav is the fanfare of the won final.
  if (why.empty() && pictureNo < PoolPictureCount) why = removeOwn(melodyPath(pictureNo));
  for (Language language : Languages) {
    if (why.empty()) why = resetCaption(pictureNo, language);
  }
  if (!why.empty()) return refused(std::move(why));
  return {true, "Picture " + std::to_string(pictureNo) +
                    ", its melody and its captions are the game's again"};
}

bool OwnMedia::hasOwnPicture(int pictureNo) const {
  return findOwn(picturePath(pictureNo)).has_value();
}

bool OwnMedia::hasOwnMelody(int pictureNo) const {
  return findOwn(melodyPath(pictureNo)).has_value();
}

std::optional<std::string> OwnMedia::picture(int pictureNo) const {
  if (auto own = findOwn(picturePath(pictureNo))) return own;
  return findInPack(picturePath(pictureNo));
}

std::optional<std::string> OwnMedia::melody(int pictureNo) const {
  if (auto own = findOwn(melodyPath(pictureNo))) return own;
  return findInPack(melodyPath(pictureNo));
}

std::string OwnMedia::caption(int pictureNo, Language language) const {
  const std::string path = captionFilePath(language);
  std::optional<std::string> file = findOwn(path);
  if (!file) file = findInPack(path);
  const std::vector<std::string> lines = captionLinesIn(file);
  const auto line = static_cast<std::size_t>(pictureNo);
  return line < lines.size() ? lines[line] : std::string();
}

bool OwnMedia::hasOwnCaption(int pictureNo, Language language) const {
  const std::string path = captionFilePath(language);
  const std::vector<std::string> own = captionLinesIn(findOwn(path));
  const auto line = static_cast<std::size_t>(pictureNo);
  if (line >= own.size()) return false;
  const std::vector<std::string> pack = captionLinesIn(findInPack(path));
  return line >= pack.size() || own[line] != pack[line];
}

}  // namespace zorvik
