#pragma once

// The classroom view: the game's window scaled up to fill a projector's or an
// interactive whiteboard's screen. While it shows, the window itself lives in
// a graphics scene: every widget draws at the screen's own pixels, as on a
// screen of double density, and takes clicks where the scale puts it, while
// the rules, the layout and the timers go on exactly as in the normal window.
// What the window leaves of the screen is the window's own blue. F11 switches
// the view on and off; an Escape that the window has no use for leaves it.
// Ctrl+Q (the desktop's Quit) closes the game from either.

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>

#include "board_view/game_window.h"

namespace zorvik {

class ClassroomView : public QGraphicsView {
 public:
  explicit ClassroomView(GameWindow& window);
  ~ClassroomView() override;

  bool isOn() const { return proxy_ != nullptr; }
  void enter();
  // Back to the normal window.
  void leave();
  void toggle();

  // How many pixels of the screen one pixel of the window fills.
  qreal windowScale() const { return transform().m11(); }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // Closes whichever of the two windows shows, and with it the game.
  void closeGame();
  void fitWindow();
  void giveWindowBack();
  void magnifyPictures(qreal magnification);

  GameWindow& window_;
  QGraphicsScene scene_;
  QGraphicsProxyWidget* proxy_ = nullptr;
};

}  // namespace zorvik
