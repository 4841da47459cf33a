/*
 * Decodes a picture for the view, keeping the one already shown when decoding fails.
 */
#include "app/board_picture.h"

#include <iostream>

#include "media/qt/picture_loader.h"

namespace zorvik {

BoardPicture::BoardPicture(QWidget* parent) : PictureView(parent) {}

bool BoardPicture::load(const std::string& foundPath) {
  const qreal ratio = devicePixelRatioF();
  std::string error;
  // At ratio 2 a 300-wide view asks for 600 pixels, which the ratio set below maps back to 300.
  QImage picture = loadPicture(foundPath, size() * ratio, &error);
  if (picture.isNull()) {
    std::cerr << "Cannot show " << foundPath << ": " << error << '\n';
    return false;
  }
  picture.setDevicePixelRatio(ratio);
  setImage(picture);
  return true;
}

}  // namespace zorvik
