#pragma once

// One picture in the parent's pictures window: the picture square, as the
// game shows it, whose it is, its caption to edit in place, and its melody to
// play or replace.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <functional>

#include "own_media/own_media.h"
#include "text/text_table.h"

namespace zorvik {

class PictureTile : public QWidget {
  Q_OBJECT

 public:
  // What the tile asks of its window.
  struct Actions {
    std::function<void(int pictureNo)> replacePicture;
    std::function<void(int pictureNo)> replaceMelody;
    std::function<void(int pictureNo)> playMelody;
    std::function<void(int pictureNo)> useTheGames;
    std::function<void(int pictureNo, const QString& caption)> changeCaption;
  };

  PictureTile(int pictureNo, Actions actions, QWidget* parent = nullptr);

  // Shows the number's files as they are now, with the captions in `language`.
  void showFrom(const OwnMedia& media, Language language);

  const QLabel& picture() const { return *picture_; }
  QLineEdit& caption() { return *caption_; }

 private:
  int pictureNo_;
  Language language_ = Language::English;
  QLabel* title_;
  QLabel* picture_;
  QLineEdit* caption_;
  QLabel* melody_;
  QPushButton* replacePicture_;
  QPushButton* playMelody_;
  QPushButton* replaceMelody_;
  QPushButton* useTheGames_;
};

}  // namespace zorvik
