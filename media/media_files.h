/*
 * Builds relative paths by joining a folder that ends in a slash, a bare name and a fixed
 * extension, so callers pass the name alone: picturePath("07") gives Bin/Image/07.jpg.
 */
#pragma once

// Names of the media files below the working directory.

#include <string>

namespace zorvik {

inline const std::string ImageFolder = "Bin/Image/";
inline const std::string MelodyFolder = "Bin/Melody/";

inline const std::string CueNewAttempt = MelodyFolder + "01.wav";
inline const std::string CueWrong = MelodyFolder + "02.wav";
inline const std::string CueRight = MelodyFolder + "03.wav";
inline const std::string CueFinalWon = MelodyFolder + "39.wav";
inline const std::string FinalPicture = ImageFolder + "39.jpg";

inline std::string picturePath(const std::string& name) { return ImageFolder + name + ".jpg"; }
inline std::string melodyPath(const std::string& name) { return MelodyFolder + name + ".wav"; }

}  // namespace zorvik
