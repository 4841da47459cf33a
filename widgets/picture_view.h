#pragma once

// A picture box of the window: the picture its control names, stretched over
// the whole widget. The picture is decoded at the widget's size in device
// pixels and carries that ratio, so it lands one to one on the screen's pixels.
// Decoding runs on a thread of the box's own, so a parent's 12-megapixel photo
// never holds up the window's timers; the picture shows once it is decoded.
// A box that goes drops the pictures still waiting to be decoded.

#include <QImage>
#include <QWidget>
#include <cstdint>

#include "game/controls.h"
#include "pictures/picture_decoder.h"

namespace zorvik {

class PictureView : public QWidget {
  Q_OBJECT

 public:
  explicit PictureView(QWidget* parent = nullptr);

  const QImage& image() const { return image_; }

  // Starts decoding the control's picture when the control has had a new load
  // since the last call. Pictures show in the order they were loaded; one that
  // cannot be decoded leaves the one on show, with one line on stderr. A
  // picture with a warning shows, and the warning is that line.
  void showPicture(const PictureControl& picture);

  // Waits for every picture still being decoded and shows the last of them.
  void finishDecoding();

  // How many times larger than its own size the box is drawn, beyond the
  // screen's own ratio: the classroom view scales the whole window up. The
  // picture on show is decoded again to land on the screen's pixels.
  void setMagnification(qreal magnification);

 signals:
  // The picture of this load of the control is on show, or could not be
  // decoded; either way the box is done with it. Emitted where the picture
  // is set, so whatever answers it is painted in the same frame.
  void pictureTaken(quint64 loads);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void startDecoding();
  void take(const DecodedPicture& decoded);
  // Device pixels per pixel of the box, the classroom view's magnification included.
  qreal pixelRatio() const;

  QImage image_;
  PictureControl requested_;
  qreal magnification_ = 1;
  PictureDecoder decoder_;
};

}  // namespace zorvik
