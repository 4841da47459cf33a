// Preparing an attempt: the stage's numbers on the cells, its questions, their
// shuffled order and the first question on show.

#include "game/form.h"
#include "game/question_order.h"
#include "game/stage_tables.h"

namespace zorvik {

void TForm1::FillStartTable() {
  for (int i = 1; i <= QuestionsPerTable; ++i) {
    // Questions count from 1 and the table from 0, hence the shift. The cells' captions are not
    // touched here.
    State.Questions[i] = questionOf(StartTable[i - 1].factorA, StartTable[i - 1].factorB);
  }
}

// Sets captions and questions together, so each stage's answers match what is asked. A stage below
// 1 or above FinalStage changes nothing.
void TForm1::FillStageTable(int stage) {
  if (stage >= 1 && stage < FinalStage) {
    const TableStage& table = tableStage(stage);
    for (int i = 1; i <= QuestionsPerTable; ++i) {
      xpButton[i].caption = std::to_string(table.captions[i - 1]);
      State.Questions[i] =
          questionOf(table.questions[i - 1].factorA, table.questions[i - 1].factorB);
    }
  } else if (stage == FinalStage) {
    for (int i = 1; i <= QuestionsInFinal; ++i) {
      xpButton[i].caption = std::to_string(Final.captions[i - 1]);
      State.Questions[i] =
          questionOf(Final.questions[i - 1].factorA, Final.questions[i - 1].factorB);
    }
  }
}

void TForm1::ShuffleQuestionOrder(bool allBlocks) {
  shuffleQuestionOrder(State.QuestionOrder, platform_.random, allBlocks);
}

// The position goes through the shuffled order: if QuestionOrder[1] is 4, position 1 shows
// Questions[4].
void TForm1::ShowQuestionAt(int position) {
  Panel[QuestionPanel].caption = State.Questions[State.QuestionOrder[position]].str();
  // Notes when the question appeared; without a clock the old value stays.
  if (answerClock_) questionShownAtMs_ = answerClock_->milliseconds();
}

}  // namespace zorvik
