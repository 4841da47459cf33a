/*
 * Hooks the virtual clock's picture and sound events up to the real decoder and sound player. The
 * hooks capture this, so the object must stay where it was built. The two checks compare the text
 * in soundErrors with the set of files played.
 */
#include "tests/robustness/real_media_game.h"

#include <algorithm>

#include "pictures/picture_loader.h"

namespace zorvik::testing {
namespace {

constexpr int BoardSide = 320;

}  // namespace

RealMediaGame::RealMediaGame(const std::filesystem::path& mediaRoot) : files(mediaRoot) {
  clock.onPictureLoaded = [this](const std::string& file) {
    QImage image = loadPicture(file, QSize(BoardSide, BoardSide), nullptr);
    if (image.isNull()) {
      ++pictures.refused;
    } else {
      ++pictures.decoded;
      pictures.onShow = std::move(image);
    }
  };
  clock.onSoundPlayed = [this](const std::string& file) {
    played.insert(file);
    sounds.play(file);
  };
}

bool RealMediaGame::everySoundReportedUnplayable() const {
  const std::string report = soundErrors.str();
  for (const std::string& path : played) {
    if (report.find("cannot play " + path) == std::string::npos) return false;
  }
  // With nothing played the loop has proved nothing, so the answer is false.
  return !played.empty();
}

bool RealMediaGame::oneLineForEachSound() const {
  const std::string report = soundErrors.str();
  // played is a set, so a file played twice must still have given just one line.
  return static_cast<std::size_t>(std::count(report.begin(), report.end(), '\n')) == played.size();
}

}  // namespace zorvik::testing
