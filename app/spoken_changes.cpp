/*
 * Compares the form's new counts with the gauges' old ones to learn how an answer was judged, then
 * uses that and the remembered texts to move the focus and announce the rest. The constructor must
 * run before the widgets are updated, or the counts would already agree.
 */
#include "app/spoken_changes.h"

#include "app/spoken_notice.h"
#include "text/spoken_text.h"

namespace zorvik {

// A judged answer adds one to one count; a new attempt sets both to 0.
SpokenChanges::SpokenChanges(const TForm1& form, const FormWidgets& widgets)
    : form_(form),
      widgets_(widgets),
      judgement_(Judgement::None),
      memoWasHidden_(widgets.memo1->isHidden()),
      questionBefore_(widgets.panel[QuestionPanel]->caption()),
      bannerBefore_(widgets.label[VictoryBanner]->text()) {
  const auto changedUp = [](std::uint32_t count, int shown) {
    // With 4 on the gauge, a count of 5 is a judged answer; a count of 0 is a new attempt.
    return count != 0 && count != static_cast<std::uint32_t>(shown);
  };
  if (changedUp(form.State.RightCount, widgets.gauge2->count())) {
    judgement_ = Judgement::Right;
  } else if (changedUp(form.State.WrongCount, widgets.gauge1->count())) {
    judgement_ = Judgement::Wrong;
  }
}

// The word comes before the focus moves, so Orca says it before the question.
void SpokenChanges::keepFocusAndTell() const {
  QWidget& client = *widgets_.window->centralWidget();
  const Language language = form_.UiLanguage();
  if (judgement_ != Judgement::None) {
    const SpokenKey word =
        judgement_ == Judgement::Right ? SpokenKey::SpokenRight : SpokenKey::SpokenWrong;
    announce(client, QString::fromStdString(spokenText(word, language)));
  }

  PanelBox& question = *widgets_.panel[QuestionPanel];
  const bool memoShown = !widgets_.memo1->isHidden();
  if (memoShown && memoWasHidden_) {
    // With the memo open before and after and nothing judged, the focus stays put unless no widget
    // has it.
    widgets_.memo1->setFocus(Qt::OtherFocusReason);
  } else if (judgement_ != Judgement::None || (!memoShown && !memoWasHidden_) ||
             !widgets_.window->focusWidget()) {
    question.setFocus(Qt::OtherFocusReason);
  }

  // Checked after the focus has moved, so a question that just received it is not announced twice.
  if (question.caption() != questionBefore_ && !question.hasFocus()) {
    announce(client, question.caption());
  }
  QLabel& banner = *widgets_.label[VictoryBanner];
  if (banner.text() != bannerBefore_ && banner.isVisible()) announce(client, banner.text());
}

}  // namespace zorvik
