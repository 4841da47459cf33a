/*
 * Sends each new load to the decoder's thread and paints the latest picture that came back, which
 * take() stores on the widget's own thread.
 */
#include "app/picture_view.h"

#include <QCoreApplication>
#include <QPainter>
#include <iostream>

namespace zorvik {

PictureView::PictureView(QWidget* parent)
    : QWidget(parent), decoder_(*this, [this](const DecodedPicture& decoded) { take(decoded); }) {}

void PictureView::showPicture(const PictureControl& picture) {
  // The load is noted before it is decoded, so a repeated call meanwhile queues nothing.
  if (picture.loads == requestedLoads_) return;
  requestedLoads_ = picture.loads;
  decoder_.decode(picture, size() * devicePixelRatioF());
}

void PictureView::finishDecoding() {
  decoder_.waitUntilDone();
  // The results are only posted by now; delivering them here runs take() before returning.
  QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void PictureView::take(const DecodedPicture& decoded) {
  if (decoded.image.isNull()) {
    std::cerr << "zorvik: " << decoded.file << ": " << decoded.error << '\n';
  } else {
    if (!decoded.warning.empty())
      std::cerr << "zorvik: " << decoded.file << ": " << decoded.warning << '\n';
    image_ = decoded.image;
    image_.setDevicePixelRatio(devicePixelRatioF());
    update();
  }
  // Sent after a failure too, with the old image kept.
  emit pictureTaken(decoded.loads);
}

void PictureView::paintEvent(QPaintEvent*) {
  if (image_.isNull()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(rect(), image_);
}

}  // namespace zorvik
