#pragma once

// Image1: the picture the board uncovers, and the slides of the final.

#include <string>

#include "app/picture_view.h"
#include "game/platform.h"

namespace zorvik {

class BoardPicture : public PictureView, public PictureBox {
  Q_OBJECT

 public:
  explicit BoardPicture(QWidget* parent = nullptr);

  bool load(const std::string& foundPath) override;
};

}  // namespace zorvik
