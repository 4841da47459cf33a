#pragma once

// The question panel's caption beside the picture under the board. When a
// handler lays a new picture and gives the panel a new caption together, as
// each slide of the final slideshow does, the caption waits for its picture
// and both show in the same frame: a large photo takes longer to decode than
// a tick, and its caption must never stand over the slide before. A caption
// that comes on its own, such as the next question, shows at once.

#include <QObject>
#include <QString>
#include <cstdint>
#include <deque>

#include "widgets/panel_box.h"
#include "widgets/picture_view.h"

namespace zorvik {

class CaptionWithPicture : public QObject {
 public:
  // Lives as long as the panel; the picture box tells it which pictures it
  // has taken.
  CaptionWithPicture(PanelBox& panel, PictureView& picture);

  // After each handler: the caption the game gives the panel, and the loads
  // of the picture box's control so far.
  void show(const QString& caption, std::uint64_t pictureLoads);

 private:
  struct Waiting {
    std::uint64_t loads;
    QString caption;
  };

  void pictureTaken(std::uint64_t loads);

  PanelBox& panel_;
  QString givenCaption_;
  std::uint64_t givenLoads_ = 0;
  std::uint64_t takenLoads_ = 0;
  // In the order given: a slide that comes while the one before still
  // decodes waits behind it.
  std::deque<Waiting> waiting_;
};

}  // namespace zorvik
