#pragma once

// Quicker play by keyboard, beside the Tab order: the arrow keys go from cell
// to cell among those that carry a number, by rows and columns as the board
// looks (game/arrow_moves.h); a number typed and Enter answer with the visible
// cell that carries it, as a click on it would; while the message area shows,
// Enter presses Next/Return. Escape clears what was typed and is left to
// others when nothing was. It also tells the focus ring whether the keyboard
// is in use. A number typed while its cell is hidden by the blink of a wrong
// answer answers the moment the cell shows again, as a click would then: a
// child who cannot see the blink is never ignored.

#include <QObject>
#include <QString>

#include "game/arrow_moves.h"
#include "widgets/form_widgets.h"

class QKeyEvent;

namespace zorvik {

class KeyboardPlay : public QObject {
  Q_OBJECT

 public:
  // Watches the key and mouse events of the window's widgets.
  explicit KeyboardPlay(const FormWidgets& widgets);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool inWindow(QObject* watched) const;
  bool keyPressed(const QKeyEvent& key);
  void noteKeyboardInUse(bool inUse);
  void moveAmongNumbers(Arrow arrow);
  void answerTyped();
  void answerOnceShown(QObject* watched);

  FormWidgets widgets_;
  QString typed_;
  // The number typed for a cell hidden by its blink; empty when none waits.
  QString waitingForCell_;
};

}  // namespace zorvik
