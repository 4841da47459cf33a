/*
 * Ties the form's data and handlers to real widgets, timers and sound. A signal goes through
 * runHandler into the event boundary, which runs one TForm1 method and then showChanges; that
 * pushes the form's state out to the widgets, the QTimers and the sound player. Handlers therefore
 * change only the form's data, never a widget directly. The constructor makes the widgets and the
 * form first, then the links that refer into the form, and connects the events once the timers
 * exist.
 */
#include "board_view/game_window.h"

#include <QGuiApplication>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>

#include "accessibility/keyboard_play.h"
#include "board_view/form_layout.h"
#include "board_view/form_sync.h"
#include "widgets/game_icon.h"

namespace zorvik {
namespace {

// CustomizeWindowHint drops the default title bar buttons, so just the ones listed appear.
// Maximize is not among them, as the window has one size.
constexpr Qt::WindowFlags FixedWindowFlags =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;

}  // namespace

GameWindow::GameWindow(Services services)
    : widgets_(buildFormWidgets(*this)),
      form_(std::make_unique<TForm1>(Platform{services.media, services.browser, services.random})),
      mediaPlayerLink_(form_->MediaPlayer1, services.sounds),
      boundary_([this] { showChanges(); },
                [this](const QString& caption, const QString& text) {
                  QMessageBox::critical(this, caption, text);
                }) {
  setWindowFlags(FixedWindowFlags);
  // Holds the window at its layout's size hint, so it can't be resized by hand.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  setWindowIcon(gameIcon());

  // Same order as timers_: index 0 is Timer1, and connectEvents relies on that when it pairs
  // timers_[0] with Timer1Timer.
  Timer* const gameTimers[] = {&form_->Timer1, &form_->Timer2, &form_->Timer3, &form_->Timer4};
  timerLinks_.reserve(timers_.size());
  for (std::size_t i = 0; i < timers_.size(); ++i) {
    timers_[i] = new QTimer(this);
    timers_[i]->setObjectName(QStringLiteral("Timer%1").arg(i + 1));
    timerLinks_.emplace_back(*gameTimers[i], *timers_[i]);
  }
  connectEvents();
  new KeyboardPlay(widgets_);
  // Called outside the boundary, so an exception here leaves the constructor instead of opening an
  // error box.
  showChanges();
}

void GameWindow::formCreate() {
  runHandler([this] { form_->FormCreate(); });
}

void GameWindow::runHandler(const std::function<void()>& handler) { boundary_.run(handler); }

void GameWindow::setErrorBox(EventBoundary::ErrorBox errorBox) {
  boundary_.setErrorBox(std::move(errorBox));
}

void GameWindow::setAfterEachHandler(std::function<void()> after) {
  afterEachHandler_ = std::move(after);
}

// The first picture lies under the board before the window first shows; both
// pictures were being decoded while the window was put together, and are
// waited for once the window exists on the display, just before it shows.
void GameWindow::showCentred() {
  // The size must be final before the centre is worked out. On a free area 1920 wide starting at
  // 0, an 800 wide window gets 959 - 399 = 560 as its left edge.
  adjustSize();
  const QRect screenArea = screen()->availableGeometry();
  move(screenArea.center() - rect().center());
  create();
  widgets_.image1->finishDecoding();
  widgets_.image2->finishDecoding();
  show();
}

// The sound comes last: a player that fails has nothing left to hold up.
void GameWindow::showChanges() {
  showControls(*form_, widgets_);
  for (TimerLink& link : timerLinks_) link.push();
  mediaPlayerLink_.push();
  // Runs after a handler that threw as well, but is skipped when one of the pushes above throws.
  // Its own exceptions end in the boundary's error box.
  if (afterEachHandler_) afterEachHandler_();
}

void GameWindow::connectEvents() {
  // Connects a signal to a form method without arguments, dropping whatever the signal carries.
  // With `this` as the context object, the connection ends with the window.
  auto on = [this](auto* sender, auto signal, void (TForm1::*handler)()) {
    connect(sender, signal, this,
            [this, handler] { runHandler([this, handler] { (*form_.*handler)(); }); });
  };

  // The cells share one handler, which is told the cell's number, counted from 1.
  for (int cell = 1; cell <= CellCount; ++cell) {
    connect(widgets_.xpButton[cell], &XpButton::clicked, this,
            [this, cell] { runHandler([this, cell] { form_->cellClick(cell); }); });
  }
  on(widgets_.xpButton[NextButton], &XpButton::clicked, &TForm1::xpButton26Click);

  on(timers_[0], &QTimer::timeout, &TForm1::Timer1Timer);
  on(timers_[1], &QTimer::timeout, &TForm1::Timer2Timer);
  on(timers_[2], &QTimer::timeout, &TForm1::Timer3Timer);
  on(timers_[3], &QTimer::timeout, &TForm1::Timer4Timer);

  on(widgets_.ua1, &QAction::triggered, &TForm1::UA1Click);
  on(widgets_.ru1, &QAction::triggered, &TForm1::RU1Click);
  on(widgets_.en1, &QAction::triggered, &TForm1::EN1Click);

  on(widgets_.label[2], &GameLabel::clicked, &TForm1::Label2Click);
  on(widgets_.label[4], &GameLabel::clicked, &TForm1::Label4Click);
  on(widgets_.label[1], &GameLabel::mouseMoved, &TForm1::Label1MouseMove);
  on(widgets_.label[2], &GameLabel::mouseMoved, &TForm1::Label2MouseMove);
  on(widgets_.label[3], &GameLabel::mouseMoved, &TForm1::Label3MouseMove);
  on(widgets_.label[4], &GameLabel::mouseMoved, &TForm1::Label4MouseMove);
  on(widgets_.label[5], &GameLabel::mouseMoved, &TForm1::Label5MouseMove);
  on(widgets_.image2, &BackgroundPicture::mouseMoved, &TForm1::Image2MouseMove);
}

}  // namespace zorvik
