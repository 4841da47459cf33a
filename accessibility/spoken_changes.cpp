#include "accessibility/spoken_changes.h"

#include <QStringList>

#include "accessibility/spoken_notice.h"
#include "text/spoken_text.h"

namespace zorvik {

// A judged answer adds one to one count; a new attempt sets both to 0.
SpokenChanges::SpokenChanges(const TForm1& form, const FormWidgets& widgets)
    : form_(form),
      widgets_(widgets),
      judgement_(Judgement::None),
      memoWasHidden_(widgets.memo1->isHidden()),
      questionHadFocus_(widgets.window->focusWidget() == widgets.panel[QuestionPanel]),
      questionBefore_(widgets.panel[QuestionPanel]->caption()),
      bannerBefore_(widgets.label[VictoryBanner]->text()) {
  const auto changedUp = [](std::uint32_t count, int shown) {
    return count != 0 && count != static_cast<std::uint32_t>(shown);
  };
  if (changedUp(form.State.RightCount, widgets.gauge2->count())) {
    judgement_ = Judgement::Right;
  } else if (changedUp(form.State.WrongCount, widgets.gauge1->count())) {
    judgement_ = Judgement::Wrong;
  }
}

// Orca reads a label when it gets the focus, but lets a label's new name pass
// even on the focus; so a new question is told in the same notification as the
// word for the answer, unless the focus brings the question to it right now.
void SpokenChanges::keepFocusAndTell() const {
  PanelBox& question = *widgets_.panel[QuestionPanel];
  const bool memoShown = !widgets_.memo1->isHidden();
  if (memoShown && memoWasHidden_) {
    widgets_.memo1->setFocus(Qt::OtherFocusReason);
  } else if (judgement_ != Judgement::None || (!memoShown && !memoWasHidden_) ||
             !widgets_.window->focusWidget()) {
    question.setFocus(Qt::OtherFocusReason);
  }
  const bool questionGotFocus = !questionHadFocus_ && widgets_.window->focusWidget() == &question;

  QStringList words;
  if (judgement_ != Judgement::None) {
    const SpokenKey word =
        judgement_ == Judgement::Right ? SpokenKey::SpokenRight : SpokenKey::SpokenWrong;
    words << QString::fromStdString(spokenText(word, form_.UiLanguage()));
  }
  if (question.caption() != questionBefore_ && !questionGotFocus) words << question.caption();
  QLabel& banner = *widgets_.label[VictoryBanner];
  if (banner.text() != bannerBefore_ && banner.isVisible()) words << banner.text();
  announce(*widgets_.window->centralWidget(), words.join(QLatin1Char(' ')));
}

}  // namespace zorvik
