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
  std::string warning;
  QImage decoded = decode(picture, error, warning);
  if (decoded.isNull()) {
    std::cerr << "zorvik: " << picture.file << ": " << error << '\n';
    return;
  }
  if (!warning.empty()) std::cerr << "zorvik: " << picture.file << ": " << warning << '\n';
  decoded.setDevicePixelRatio(devicePixelRatioF());
  image_ = decoded;
  update();
}

// Pictures that come with the program are built into it as resources.
QImage PictureView::decode(const PictureControl& picture, std::string& error,
                           std::string& warning) const {
  const QSize target = size() * devicePixelRatioF();
  if (!picture.builtIn) return loadPicture(picture.file, target, &error, &warning);
  QFile resource(QStringLiteral(":/assets/") + QString::fromStdString(picture.file));
  if (!resource.open(QIODevice::ReadOnly)) {
    error = "not built into the program";
    return {};
  }
  return decodeJpegBytes(resource.readAll(), target, &error, &warning);
}

void PictureView::paintEvent(QPaintEvent*) {
  if (image_.isNull()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(rect(), image_);
}

}  // namespace zorvik
