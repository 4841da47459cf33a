#pragma once

// The question asked before a grown-up's action throws something away: it
// names what goes, and Cancel is its default button and its Escape, so a
// hurried Enter keeps everything.

#include <QString>
#include <QWidget>

namespace zorvik {

struct ThrowAwayQuestion {
  QString title;
  // Says what goes.
  QString question;
  // The caption of the button that throws it away, such as "Forget".
  QString goAhead;
  QString cancel;
};

// True when the grown-up pressed `goAhead`.
bool askBeforeThrowingAway(QWidget* parent, const ThrowAwayQuestion& asked);

}  // namespace zorvik
