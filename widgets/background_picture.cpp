/*
 * Reports mouse moves as a signal, with tracking on so that no button need be held.
 */
#include "widgets/background_picture.h"

namespace zorvik {

BackgroundPicture::BackgroundPicture(QWidget* parent) : PictureView(parent) {
  setMouseTracking(true);
}

void BackgroundPicture::mouseMoveEvent(QMouseEvent*) { emit mouseMoved(); }

}  // namespace zorvik
