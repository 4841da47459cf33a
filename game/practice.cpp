// Practice rounds: nine facts from the child's record on the inner cells, as a
// table has them, judged, blinked and uncovering the picture as a table is;
// at the end the message says how many were right at the first try.

#include "game/form.h"

namespace zorvik {

void TForm1::startPractice(PracticeRounds& rounds) {
  practice_ = &rounds;
  FillPracticeRound();
  ShuffleQuestionOrder(false);
  ShowQuestionAt(1);
}

// The nine products go on the nine inner cells in a random order.
void TForm1::FillPracticeRound() {
  const std::array<Question, QuestionsPerTable> round = practice_->nextRound();
  std::array<int, QuestionsPerTable> cells{1, 2, 3, 4, 5, 6, 7, 8, 9};
  for (int i = QuestionsPerTable - 1; i > 0; --i) {
    std::swap(cells[static_cast<std::size_t>(i)],
              cells[static_cast<std::size_t>(platform_.random.below(i + 1))]);
  }
  for (int i = 1; i <= QuestionsPerTable; ++i) {
    const Question& fact = round[static_cast<std::size_t>(i - 1)];
    xpButton[cells[static_cast<std::size_t>(i - 1)]].caption =
        std::to_string(fact.factorA * fact.factorB);
    State.Questions[i] = questionOf(fact.factorA, fact.factorB);
  }
  practiceMissed_ = 0;
  practiceMissedPosition_ = 0;
}

void TForm1::notePracticeAnswer(bool right) {
  if (right || practiceMissedPosition_ == State.QuestionPos) return;
  ++practiceMissed_;
  practiceMissedPosition_ = State.QuestionPos;
}

void TForm1::showPracticeResult() {
  const Language language = UiLanguage();
  Memo1.lines[0] =
      practiceResultText(language, QuestionsPerTable - practiceMissed_, QuestionsPerTable);
  Memo1.lines[1] = text(TextKey::TextPracticeAgain, language);
  xpButton[NextButton].caption = text(TextKey::TextNextButton, language);
  Memo1.visible = true;
  State.QuestionPos = 1;
}

}  // namespace zorvik
