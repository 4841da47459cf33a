#include "widgets/caption_with_picture.h"

namespace zorvik {

CaptionWithPicture::CaptionWithPicture(PanelBox& panel, PictureView& picture)
    : QObject(&panel), panel_(panel) {
  connect(&picture, &PictureView::pictureTaken, this,
          [this](quint64 loads) { pictureTaken(loads); });
}

void CaptionWithPicture::show(const QString& caption, std::uint64_t pictureLoads) {
  const bool newPicture = pictureLoads != givenLoads_;
  const bool newCaption = caption != givenCaption_;
  givenLoads_ = pictureLoads;
  givenCaption_ = caption;
  if (!newCaption) return;
  if (newPicture && pictureLoads > takenLoads_) {
    waiting_.push_back({pictureLoads, caption});
    return;
  }
  // A caption of its own stands over whatever picture is on show, and no
  // older caption comes over it later.
  waiting_.clear();
  panel_.setCaption(caption);
}

// A picture that could not be decoded lets its caption show all the same: the
// game has moved on to it.
void CaptionWithPicture::pictureTaken(std::uint64_t loads) {
  takenLoads_ = loads;
  bool due = false;
  QString caption;
  while (!waiting_.empty() && waiting_.front().loads <= loads) {
    caption = waiting_.front().caption;
    waiting_.pop_front();
    due = true;
  }
  if (due) panel_.setCaption(caption);
}

}  // namespace zorvik
