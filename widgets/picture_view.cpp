/*
 * Shows the picture of a control, decoded in the background at the size it takes up on screen. A
 * new load or a new magnification sends a request to decoder_, and take() receives the result,
 * swaps the image if there is one, and emits pictureTaken(). Until then the previous image stays
 * on show, stretched to the box.
 */
#include "widgets/picture_view.h"

#include <QCoreApplication>
#include <QPainter>
#include <iostream>

namespace zorvik {

// decoder_ is the last member declared, so it is destroyed first, while the image_ that take()
// writes to still exists.
PictureView::PictureView(QWidget* parent)
    : QWidget(parent), decoder_(*this, [this](const DecodedPicture& decoded) { take(decoded); }) {}

void PictureView::showPicture(const PictureControl& picture) {
  if (picture.loads == requested_.loads) return;
  requested_ = picture;
  startDecoding();
}

void PictureView::setMagnification(qreal magnification) {
  if (magnification == magnification_) return;
  magnification_ = magnification;
  // With loads at 0 no picture has been asked for yet, so there is nothing to decode again.
  if (requested_.loads != 0) startDecoding();
}

void PictureView::startDecoding() {
  // A box of 320 x 320 on a screen with ratio 1.5, magnified twice, asks for 960 x 960 pixels.
  decoder_.decode(requested_, (QSizeF(size()) * pixelRatio()).toSize());
}

void PictureView::finishDecoding() {
  decoder_.waitUntilDone();
  // Delivers calls queued for this widget now instead of at the event loop's next turn.
  QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void PictureView::take(const DecodedPicture& decoded) {
  if (decoded.image.isNull()) {
    std::cerr << "zorvik: " << decoded.file << ": " << decoded.error << '\n';
  } else {
    if (!decoded.warning.empty())
      std::cerr << "zorvik: " << decoded.file << ": " << decoded.warning << '\n';
    image_ = decoded.image;
    image_.setDevicePixelRatio(pixelRatio());
    update();
  }
  emit pictureTaken(decoded.loads);
}

qreal PictureView::pixelRatio() const { return devicePixelRatioF() * magnification_; }

void PictureView::paintEvent(QPaintEvent*) {
  if (image_.isNull()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(rect(), image_);
}

}  // namespace zorvik
