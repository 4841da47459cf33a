#include "accessibility/keyboard_play.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QTimer>
#include <optional>

#include "game/controls.h"
#include "widgets/focus_ring.h"
#include "widgets/rgb_color.h"

namespace zorvik {
namespace {

// The largest product is 81: two digits say every answer, and a third starts
// over from the second.
constexpr int MostDigits = 2;

bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

std::optional<Arrow> arrowOf(int key) {
  switch (key) {
    case Qt::Key_Up:
      return Arrow::Up;
    case Qt::Key_Down:
      return Arrow::Down;
    case Qt::Key_Left:
      return Arrow::Left;
    case Qt::Key_Right:
      return Arrow::Right;
    default:
      return std::nullopt;
  }
}

bool carriesNumber(const XpButton& cell) { return cell.isVisible() && !cell.caption().isEmpty(); }

// Hidden for a moment by the blink of a wrong answer; it shows again.
bool blinksAfterWrongAnswer(const XpButton& cell) {
  return !cell.isVisible() && cell.captionColor() == qColor(colors::JudgedWrong);
}

}  // namespace

KeyboardPlay::KeyboardPlay(const FormWidgets& widgets)
    : QObject(widgets.window), widgets_(widgets) {
  qApp->installEventFilter(this);
}

// The menu bar keeps its own arrow keys; everything else of the window is ours.
bool KeyboardPlay::inWindow(QObject* watched) const {
  auto* widget = qobject_cast<QWidget*>(watched);
  return widget && widget->window() == widgets_.window && !qobject_cast<QMenuBar*>(widget);
}

bool KeyboardPlay::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      if (inWindow(watched)) {
        noteKeyboardInUse(false);
        waitingForCell_.clear();
      }
      return false;
    case QEvent::Show:
      answerOnceShown(watched);
      return false;
    case QEvent::ShortcutOverride: {
      // Escape is wanted as a plain key while it has something to clear.
      auto* key = static_cast<QKeyEvent*>(event);
      if (key->key() == Qt::Key_Escape && !typed_.isEmpty() && inWindow(watched)) key->accept();
      return false;
    }
    case QEvent::KeyPress:
      if (!inWindow(watched)) return false;
      noteKeyboardInUse(true);
      waitingForCell_.clear();
      return keyPressed(*static_cast<QKeyEvent*>(event));
    default:
      return false;
  }
}

bool KeyboardPlay::keyPressed(const QKeyEvent& key) {
  const QString digit = key.text();
  if (digit.size() == 1 && digit.at(0).isDigit() && key.key() >= Qt::Key_0 &&
      key.key() <= Qt::Key_9) {
    typed_ = (typed_ + digit).right(MostDigits);
    return true;
  }
  if (key.key() == Qt::Key_Backspace && !typed_.isEmpty()) {
    typed_.chop(1);
    return true;
  }
  if (key.key() == Qt::Key_Escape && !typed_.isEmpty()) {
    typed_.clear();
    return true;
  }
  if (isEnter(key.key())) {
    if (!widgets_.memo1->isHidden()) {
      typed_.clear();
      widgets_.xpButton[NextButton]->click();
      return true;
    }
    if (typed_.isEmpty()) return false;
    answerTyped();
    return true;
  }
  if (const std::optional<Arrow> arrow = arrowOf(key.key())) {
    moveAmongNumbers(*arrow);
    return true;
  }
  return false;
}

void KeyboardPlay::noteKeyboardInUse(bool inUse) {
  if (keyboardInUse(*widgets_.window) == inUse) return;
  setKeyboardInUse(*widgets_.window, inUse);
  if (QWidget* focused = widgets_.window->focusWidget()) focused->update();
}

void KeyboardPlay::moveAmongNumbers(Arrow arrow) {
  NumberedCells numbered{};
  int from = 0;
  for (int cell = 1; cell <= CellCount; ++cell) {
    numbered[cell] = carriesNumber(*widgets_.xpButton[cell]);
    if (widgets_.xpButton[cell]->hasFocus()) from = cell;
  }
  const int to = cellAfterArrow(from, arrow, numbered);
  if (to != from) widgets_.xpButton[to]->setFocus(Qt::TabFocusReason);
}

// The first visible cell in board order that carries the number is clicked;
// failing that, one blinking after a wrong answer is clicked once it shows.
void KeyboardPlay::answerTyped() {
  const QString number = typed_;
  typed_.clear();
  for (int cell = 1; cell <= CellCount; ++cell) {
    XpButton& button = *widgets_.xpButton[cell];
    if (carriesNumber(button) && button.caption() == number) {
      button.click();
      return;
    }
  }
  for (int cell = 1; cell <= CellCount; ++cell) {
    const XpButton& button = *widgets_.xpButton[cell];
    if (blinksAfterWrongAnswer(button) && button.caption() == number) waitingForCell_ = number;
  }
}

void KeyboardPlay::answerOnceShown(QObject* watched) {
  if (waitingForCell_.isEmpty()) return;
  for (int cell = 1; cell <= CellCount; ++cell) {
    XpButton& button = *widgets_.xpButton[cell];
    if (&button == watched && button.caption() == waitingForCell_) {
      waitingForCell_.clear();
      // The cell shows in the middle of the blink's own handler: the click
      // comes after it, as a click of the child's would.
      QTimer::singleShot(0, &button, [&button] {
        if (button.isVisible()) button.click();
      });
      return;
    }
  }
}

}  // namespace zorvik
