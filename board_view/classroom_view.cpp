#include "board_view/classroom_view.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QList>
#include <QScreen>
#include <algorithm>

#include "widgets/picture_view.h"
#include "widgets/rgb_color.h"
#include "widgets/window_layout.h"

namespace zorvik {
namespace {

// The desktop's own keys for Quit, and Ctrl+Q wherever it names none (as the
// Windows scheme that Qt falls back on without a desktop does).
QList<QKeySequence> quitKeys() {
  QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Quit);
  const QKeySequence ctrlQ(Qt::CTRL | Qt::Key_Q);
  if (!keys.contains(ctrlQ)) keys << ctrlQ;
  return keys;
}

}  // namespace

ClassroomView::ClassroomView(GameWindow& window) : window_(window) {
  setScene(&scene_);
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setBackgroundBrush(qColor(layout::WindowColor));
  setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                 QPainter::SmoothPixmapTransform);
  setWindowTitle(window_.windowTitle());

  // One action of each on both windows: F11 and Ctrl+Q work in whichever of
  // them shows.
  auto* switchView = new QAction(this);
  switchView->setShortcut(Qt::Key_F11);
  connect(switchView, &QAction::triggered, this, &ClassroomView::toggle);
  auto* quit = new QAction(this);
  quit->setShortcuts(quitKeys());
  connect(quit, &QAction::triggered, this, &ClassroomView::closeGame);
  for (QAction* action : {switchView, quit}) {
    window_.addAction(action);
    addAction(action);
  }
}

// The scene would take the window down with it.
ClassroomView::~ClassroomView() { giveWindowBack(); }

void ClassroomView::enter() {
  if (isOn()) return;
  window_.hide();
  proxy_ = scene_.addWidget(&window_);
  window_.show();
  // The geometry too, for a display with no window manager to honour full screen.
  setScreen(window_.screen());
  setGeometry(window_.screen()->geometry());
  showFullScreen();
  fitWindow();
  proxy_->setFocus();
}

void ClassroomView::leave() {
  if (!isOn()) return;
  giveWindowBack();
  hide();
  window_.showCentred();
  window_.activateWindow();
}

void ClassroomView::toggle() {
  if (isOn()) {
    leave();
  } else {
    enter();
  }
}

void ClassroomView::keyPressEvent(QKeyEvent* event) {
  QGraphicsView::keyPressEvent(event);
  if (!event->isAccepted() && event->key() == Qt::Key_Escape && isOn()) {
    event->accept();
    leave();
  }
}

void ClassroomView::resizeEvent(QResizeEvent* event) {
  QGraphicsView::resizeEvent(event);
  fitWindow();
}

void ClassroomView::closeGame() {
  if (isOn()) {
    close();
  } else {
    window_.close();
  }
}

// Closing the full screen closes the game, as closing its window does.
void ClassroomView::closeEvent(QCloseEvent* event) {
  giveWindowBack();
  window_.close();
  QGraphicsView::closeEvent(event);
}

// The largest scale at which the whole window fits the screen, centred on it.
void ClassroomView::fitWindow() {
  if (!isOn()) return;
  const QSizeF windowSize = proxy_->size();
  const qreal scale = std::min(viewport()->width() / windowSize.width(),
                               viewport()->height() / windowSize.height());
  setSceneRect(proxy_->geometry());
  setTransform(QTransform::fromScale(scale, scale));
  magnifyPictures(scale);
}

void ClassroomView::giveWindowBack() {
  if (!isOn()) return;
  magnifyPictures(1);
  proxy_->setWidget(nullptr);
  delete proxy_;
  proxy_ = nullptr;
  // In the scene the window stopped ending the game as it closes; out of it,
  // it does again.
  window_.setAttribute(Qt::WA_QuitOnClose);
  // Out of the scene the window still counts as shown, though nothing of it
  // is on the screen: hidden, it shows again as a window of its own.
  window_.hide();
}

void ClassroomView::magnifyPictures(qreal magnification) {
  for (PictureView* picture : window_.findChildren<PictureView*>()) {
    picture->setMagnification(magnification);
  }
}

}  // namespace zorvik
