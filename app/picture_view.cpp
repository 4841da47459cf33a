#include "app/picture_view.h"

#include <QFile>
#include <QPainter>
#include <iostream>

#include "app/picture_loader.h"

namespace zorvik {

PictureView::PictureView(QWidget* parent) : QWidget(parent) {}

void PictureView::showPicture(const PictureControl& picture) {
  if (picture.loads == shownLoads_) return;
  shownLoads_ = picture.loads;
  std::string error;
  QImage decoded = decode(picture, error);
  if (decoded.isNull()) {
    std::cerr << "Cannot show " << picture.file << ": " << error << '\n';
    return;
  }
  decoded.setDevicePixelRatio(devicePixelRatioF());
  image_ = decoded;
  update();
}

// Pictures that come with the program are built into it as resources.
QImage PictureView::decode(const PictureControl& picture, std::string& error) const {
  const QSize target = size() * devicePixelRatioF();
  if (!picture.builtIn) return loadPicture(picture.file, target, &error);
  QFile resource(QStringLiteral(":/assets/") + QString::fromStdString(picture.file));
  if (!resource.open(QIODevice::ReadOnly)) {
    error = "not built into the program";
    return {};
  }
  return decodeJpegBytes(resource.readAll(), target, &error);
}

void PictureView::paintEvent(QPaintEvent*) {
  if (image_.isNull()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(rect(), image_);
}

}  // namespace zorvik
