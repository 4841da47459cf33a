#pragma once

// The one-pixel bevel of the panels and of the frame around the board: lit on
// the top and left edges when raised, in shadow there when lowered.

#include <QRect>
#include <QWidget>

class QPainter;

namespace zorvik {

void drawBevel(QPainter& painter, const QRect& box, bool raised);

// A lowered frame with nothing inside, such as the one around the board; the
// mouse passes through it.
class BevelFrame : public QWidget {
  Q_OBJECT

 public:
  explicit BevelFrame(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace zorvik
