#include "program/player_choice_entry.h"

#include <QApplication>
#include <iostream>

#include "media_folder/disk_media.h"
#include "player_picker/player_picker.h"
#include "player_picker/player_picture_image.h"
#include "record/record_location.h"

namespace zorvik {
namespace {

std::vector<NamedPlayer> namedPlayersOfRecord() {
  const std::optional<std::filesystem::path> file = progressFilePath();
  if (!file) return {};
  try {
    return ProgressRecord::openForReading(*file, "")->namedPlayers();
  } catch (const std::exception& error) {
    // The game itself opens the record next and says what became of it.
    std::cerr << "zorvik: the players of " << file->string() << " cannot be read: " << error.what()
              << std::endl;
    return {};
  }
}

}  // namespace

std::optional<std::string> whoIsPlaying(const MediaPlaces& places, Language language) {
  const std::vector<NamedPlayer> players = namedPlayersOfRecord();
  if (players.empty()) return std::string();
  if (players.size() == 1) return players.front().name;

  DiskMedia media(places);
  const int side = qCeil(pickerPictureSide(players.size()) * qApp->devicePixelRatio());
  std::vector<PickerChild> children;
  for (const NamedPlayer& player : players) {
    children.push_back({QString::fromStdString(player.name),
                        playerPictureImage(player.picture, media.library(), QSize(side, side))});
  }
  PlayerPicker picker(std::move(children), language);
  picker.show();
  QApplication::exec();
  if (!picker.pickedName()) return std::nullopt;
  return picker.pickedName()->toStdString();
}

}  // namespace zorvik
