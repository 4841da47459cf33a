#pragma once

// A picture stretched over the whole widget. The picture is decoded at the
// widget's size in device pixels and carries that ratio, so it lands one to one
// on the screen's pixels.

#include <QImage>
#include <QWidget>

namespace zorvik {

class PictureView : public QWidget {
  Q_OBJECT

 public:
  explicit PictureView(QWidget* parent = nullptr);

  const QImage& image() const { return image_; }
  void setImage(const QImage& image);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage image_;
};

}  // namespace zorvik
