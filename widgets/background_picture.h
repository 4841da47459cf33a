#pragma once

// Image2: the background picture under every control, which tells of mouse
// moves over the bare background (they put the footer links back to rest).

#include "widgets/picture_view.h"

namespace zorvik {

class BackgroundPicture : public PictureView {
  Q_OBJECT

 public:
  explicit BackgroundPicture(QWidget* parent = nullptr);

 signals:
  void mouseMoved();

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
};

}  // namespace zorvik
