#include "app/background_picture.h"

#include <QFile>
#include <iostream>
#include <string>

#include "media/qt/picture_loader.h"

namespace zorvik {

BackgroundPicture::BackgroundPicture(QWidget* parent) : PictureView(parent) {
  setMouseTracking(true);
}

void BackgroundPicture::loadBuiltIn() {
  QFile resource(QStringLiteral(":/assets/background.jpg"));
  resource.open(QIODevice::ReadOnly);
  const qreal ratio = devicePixelRatioF();
  std::string error;
  QImage picture = decodeJpegBytes(resource.readAll(), size() * ratio, &error);
  // Built into the program, so this only fails in a broken build; the window
  // colour shows through then.
  if (picture.isNull()) {
    std::cerr << "The background picture cannot be shown: " << error << '\n';
    return;
  }
  picture.setDevicePixelRatio(ratio);
  setImage(picture);
}

void BackgroundPicture::mouseMoveEvent(QMouseEvent*) { emit mouseMoved(); }

}  // namespace zorvik
