/*
 * Settles which name the game plays under. With no named child or just one it answers without a
 * window; otherwise it builds the picker while a second thread decodes the pictures, joins the two
 * and runs the event loop until the picker is closed.
 */
#include "program/player_choice_entry.h"

#include <QApplication>
#include <future>
#include <iostream>

#include "media_folder/disk_media.h"
#include "player_picker/player_picker.h"
#include "player_picker/player_picture_image.h"
#include "record/record_location.h"
#include "text/reader_language.h"

namespace zorvik {
namespace {

std::vector<NamedPlayer> namedPlayersOfRecord() {
  const std::optional<std::filesystem::path> file = progressFilePath();
  if (!file) return {};
  try {
    return ProgressRecord::openForReading(*file, "")->namedPlayers();
  } catch (const std::exception& error) {
    // The game itself opens the record next and says what became of it.
    std::cerr << "zorvik: "
              << readerText(inCatalogue("Players", "the players of %1 cannot be read: %2"),
                            {file->string(), error.what()})
              << std::endl;
    // An unreadable record counts as one without named children, so the start goes on with the
    // default player.
    return {};
  }
}

}  // namespace

std::optional<std::string> whoIsPlaying(const MediaPlaces& places, Language language) {
  const std::vector<NamedPlayer> players = namedPlayersOfRecord();
  if (players.empty()) return std::string();
  if (players.size() == 1) return players.front().name;

  DiskMedia media(places);
  // In device pixels, rounded up so the picture is not short of any: a side of 101 at a ratio of
  // 1.25 gives 126.25, hence 127.
  const int side = qCeil(pickerPictureSide(players.size()) * qApp->devicePixelRatio());
  // Decoded on a thread of their own while the window is built, which takes
  // about as long: the question shows sooner.
  std::future<std::vector<QImage>> pictures = std::async(std::launch::async, [&] {
    // This thread reads players, media and side by reference, so they must stay alive and
    // untouched until get() returns. It makes QImage, which unlike QPixmap may be used outside the
    // GUI thread.
    std::vector<QImage> decoded;
    for (const NamedPlayer& player : players) {
      decoded.push_back(playerPictureImage(player.picture, media.library(), QSize(side, side)));
    }
    return decoded;
  });
  std::vector<PickerChild> children;
  for (const NamedPlayer& player : players)
    children.push_back({QString::fromStdString(player.name), {}});
  PlayerPicker picker(std::move(children), language);
  const std::vector<QImage> decoded = pictures.get();
  // The pictures were pushed in the order of players, so one index serves both lists.
  for (std::size_t child = 0; child < players.size(); ++child) {
    picker.tileNamed(QString::fromStdString(players[child].name)).setPicture(decoded[child]);
  }
  picker.show();
  QApplication::exec();
  if (!picker.pickedName()) return std::nullopt;
  return picker.pickedName()->toStdString();
}

}  // namespace zorvik
