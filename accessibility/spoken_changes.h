#pragma once

// What a handler changed that a screen reader must tell at once, and where the
// keyboard focus goes so the child plays on. Taken in two steps around the
// widgets' update: what the widgets showed before, then what they show now.
//
// The focus goes to the question after every judged answer and whenever the
// message area goes away: Space there answers nothing, and Tab or an arrow key
// goes on into the board. The message area takes the focus when it appears,
// and Orca reads what gets the focus. Orca lets the new name of a label pass,
// even on the focus, so the word for right or wrong, a new question, a caption
// and the banner are told in one notification, which Orca always speaks.

#include <QString>

#include "game/form.h"
#include "widgets/form_widgets.h"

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
  bool questionHadFocus_;
  QString questionBefore_;
  QString bannerBefore_;
};

}  // namespace zorvik
