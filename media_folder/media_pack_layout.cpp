#include "media_folder/media_pack_layout.h"

namespace zorvik {
namespace {

const std::string ImageFolder = "Bin/Image/";
const std::string MelodyFolder = "Bin/Melody/";

}  // namespace

std::string picturePath(int pictureNo) { return ImageFolder + std::to_string(pictureNo) + ".jpg"; }

std::string melodyPath(int pictureNo) { return MelodyFolder + std::to_string(pictureNo) + ".wav"; }

// The three short cues have two-digit names, so 01.wav is not 1.wav, the
// melody of picture 1; the won final's fanfare bears the final picture's number.
std::string cuePath(Cue cue) {
  switch (cue) {
    case Cue::CueNewAttempt:
      return MelodyFolder + "01.wav";
    case Cue::CueWrong:
      return MelodyFolder + "02.wav";
    case Cue::CueRight:
      return MelodyFolder + "03.wav";
    case Cue::CueFinalWon:
      return MelodyFolder + "39.wav";
  }
  return {};
}

std::string captionFilePath(Language language) {
  return ImageFolder + text(TextKey::CaptionFileName, language);
}

std::vector<std::string> mediaPackFiles() {
  std::vector<std::string> files;
  for (int n = 0; n < PictureFileCount; ++n) files.push_back(picturePath(n));
  for (Language language : {Language::Ukrainian, Language::Russian, Language::English}) {
    files.push_back(captionFilePath(language));
  }
  for (Cue cue : {Cue::CueNewAttempt, Cue::CueWrong, Cue::CueRight, Cue::CueFinalWon}) {
    files.push_back(cuePath(cue));
  }
  for (int n = 0; n < PoolPictureCount; ++n) files.push_back(melodyPath(n));
  return files;
}

}  // namespace zorvik
