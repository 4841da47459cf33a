#pragma once

// A picture box of the window: the picture its control names, stretched over
// the whole widget. The picture is decoded at the widget's size in device
// pixels and carries that ratio, so it lands one to one on the screen's pixels.

#include <QImage>
#include <QWidget>
#include <cstdint>

#include "game/controls.h"

namespace zorvik {

class PictureView : public QWidget {
  Q_OBJECT

 public:
  explicit PictureView(QWidget* parent = nullptr);

  const QImage& image() const { return image_; }

  // Decodes the control's picture when the control has had a new load since
  // the last call; a picture that cannot be decoded leaves the one on show,
  // with one line on stderr. A picture with a warning shows, and the warning
  // is that line.
  void showPicture(const PictureControl& picture);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage decode(const PictureControl& picture, std::string& error, std::string& warning) const;

  QImage image_;
  std::uint64_t shownLoads_ = 0;
};

}  // namespace zorvik
