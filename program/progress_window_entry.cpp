#include "program/progress_window_entry.h"

#include <QApplication>
#include <QDateTime>
#include <iostream>

#include "media_folder/disk_media.h"
#include "player_picker/name_order.h"
#include "player_picker/player_picture_image.h"
#include "progress_view/grown_up_gate.h"
#include "progress_view/progress_window.h"
#include "record/record_location.h"
#include "text/reader_language.h"

namespace zorvik {

int runProgressView(const std::string& player, Language language, const MediaPlaces& places,
                    const std::function<void()>& openPictures) {
  if (!grownUpMayOpen(language)) return 0;
  std::unique_ptr<ProgressRecord> record;
  const std::optional<std::filesystem::path> file = progressFilePath();
  try {
    // Without a folder for a record nothing was ever answered: an empty record.
    record = ProgressRecord::openForReading(file.value_or(std::filesystem::path()), player);
  } catch (const std::exception& error) {
    std::cerr << "zorvik: "
              << readerText(inCatalogue("Exports", "the progress record %1 cannot be read: %2"),
                            {file->string(), error.what()})
              << std::endl;
    return 1;
  }
  // Without --player the window opens on the child "Who is playing?" lists
  // first, unless answers without a name wait to be given to a child.
  if (player.empty()) {
    try {
      if (!record->hasNamelessAnswers()) {
        std::vector<std::string> children;
        for (const NamedPlayer& child : record->namedPlayers()) children.push_back(child.name);
        if (!children.empty()) record->switchToPlayer(inAlphabetOf(children, language).front());
      }
    } catch (const std::exception&) {
      // The window says the record cannot be read.
    }
  }
  ProgressWindow window(std::move(record), language);
  window.openPictures = openPictures;
  DiskMedia media(places);
  window.pictureImage = [&media](const PlayerPicture& picture, QSize side) {
    return playerPictureImage(picture, media.library(), side);
  };
  window.reload(QDateTime::currentMSecsSinceEpoch());
  window.show();
  return QApplication::exec();
}

}  // namespace zorvik
