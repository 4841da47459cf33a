#pragma once

// The parent's window on their own pictures: the game's 40 pictures, each
// with its caption in the chosen language and its melody, each marked as the
// parent's or the game's, and the ways to put their own files in their place
// or to take the game's back. A window of its own; the game's window knows
// nothing of it.

#include <QComboBox>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

#include "own_media/own_media.h"
#include "pictures_view/picture_tile.h"
#include "sound_player/sound_player.h"
#include "text/text_table.h"

namespace zorvik {

class PicturesWindow : public QWidget {
  Q_OBJECT

 public:
  PicturesWindow(const MediaPlaces& places, SoundPlayer& sound, Language language,
                 QWidget* parent = nullptr);

  // Where a new picture or tune comes from; empty to give up. File dialogs by default.
  std::function<QString()> choosePictureFile;
  std::function<QString()> chooseSoundFile;
  // Asked before the parent's own picture, melody and captions of a number
  // are deleted for the game's; true to go on. A question by default, Cancel
  // its default button.
  std::function<bool(int pictureNo)> confirmUseTheGames;
  // Says why a change was not made. A message box by default.
  std::function<void(const QString&)> showRefusal;

  PictureTile& tile(int pictureNo) { return *tiles_[static_cast<std::size_t>(pictureNo)]; }

 private:
  void apply(int pictureNo, const OwnMediaOutcome& outcome);
  Language captionLanguage() const;

  OwnMedia media_;
  SoundPlayer& sound_;
  Language language_;
  QComboBox* captionLanguage_;
  std::vector<PictureTile*> tiles_;
};

}  // namespace zorvik
