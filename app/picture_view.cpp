#include "app/picture_view.h"

#include <QCoreApplication>
#include <QFile>
#include <QPainter>
#include <iostream>
#include <memory>

#include "app/picture_loader.h"

namespace zorvik {
namespace {

// Pictures that come with the program are built into it as resources.
QImage decode(const PictureControl& picture, QSize target, std::string& error,
              std::string& warning) {
  if (!picture.builtIn) return loadPicture(picture.file, target, &error, &warning);
  QFile resource(QStringLiteral(":/assets/") + QString::fromStdString(picture.file));
  if (!resource.open(QIODevice::ReadOnly)) {
    error = "not built into the program";
    return {};
  }
  return decodeJpegBytes(resource.readAll(), target, &error, &warning);
}

}  // namespace

PictureView::PictureView(QWidget* parent) : QWidget(parent) {
  // One thread: the pictures come out in the order they went in.
  decoder_.setMaxThreadCount(1);
}

void PictureView::showPicture(const PictureControl& picture) {
  if (picture.loads == requested_.loads) return;
  requested_ = picture;
  startDecoding(picture);
}

void PictureView::setMagnification(qreal magnification) {
  if (magnification == magnification_) return;
  magnification_ = magnification;
  if (requested_.loads != 0) startDecoding(requested_);
}

void PictureView::startDecoding(const PictureControl& picture) {
  const qreal pixelRatio = devicePixelRatioF() * magnification_;
  const QSize target = (QSizeF(size()) * pixelRatio).toSize();
  decoder_.start([this, picture, target, pixelRatio] {
    auto decoded = std::make_shared<Decoded>();
    decoded->file = picture.file;
    decoded->pixelRatio = pixelRatio;
    decoded->image = decode(picture, target, decoded->error, decoded->warning);
    QMetaObject::invokeMethod(
        this, [this, decoded] { take(*decoded); }, Qt::QueuedConnection);
  });
}

void PictureView::finishDecoding() {
  decoder_.waitForDone();
  QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void PictureView::take(const Decoded& decoded) {
  if (decoded.image.isNull()) {
    std::cerr << "zorvik: " << decoded.file << ": " << decoded.error << '\n';
    return;
  }
  if (!decoded.warning.empty())
    std::cerr << "zorvik: " << decoded.file << ": " << decoded.warning << '\n';
  image_ = decoded.image;
  image_.setDevicePixelRatio(decoded.pixelRatio);
  update();
}

void PictureView::paintEvent(QPaintEvent*) {
  if (image_.isNull()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(rect(), image_);
}

}  // namespace zorvik
