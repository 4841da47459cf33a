#pragma once

// What a handler changed that a screen reader must tell at once, and where the
// keyboard focus goes so the child plays on. Taken in two steps around the
// widgets' update: what the widgets showed before, then what they show now.
//
// The focus goes to the question after every judged answer and whenever the
// message area goes away: Orca reads a focused text when it gets the focus and
// again each time its name changes, so the next question is heard without a
// key, and Space on the question answers nothing. The message area takes the
// focus when it appears, and Orca reads it. What no focus carries (the word for
// right or wrong, the banner, a caption while the focus is elsewhere) is told
// through a notification.

#include <QString>

#include "app/form_widgets.h"
#include "game/form.h"

namespace zorvik {

class SpokenChanges {
 public:
  // Before the widgets show the handler's changes.
  SpokenChanges(const TForm1& form, const FormWidgets& widgets);

  // After they show them.
  void keepFocusAndTell() const;

 private:
  enum class Judgement { None, Right, Wrong };

  const TForm1& form_;
  const FormWidgets& widgets_;
  Judgement judgement_;
  bool memoWasHidden_;
  QString questionBefore_;
  QString bannerBefore_;
};

}  // namespace zorvik
