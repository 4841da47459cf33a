// Where the game stands, read off the controls. The moments can overlap (a
// quick child may answer a whole table while the deal-in still runs), so the
// order of the questions below decides which one counts.

#include "game/form.h"

namespace zorvik {

Phase TForm1::phase() const {
  if (Label[VictoryBanner].visible) return Phase::Victory;
  const bool wonFinal = Gauge1.progress() == 0 && Gauge2.progress() == QuestionsInFinal;
  if (Timer4.enabled() && wonFinal) return Phase::Slideshow;
  if (Timer3.enabled()) return Phase::Reveal;
  if (Timer1.enabled() && attemptAnswered()) return Phase::LastBlink;
  if (Memo1.visible) return Phase::WaitingForNext;
  if (Timer4.enabled()) return Phase::DealIn;
  return Phase::Answering;
}

int TForm1::attemptEndPosition() const {
  return State.Stage == FinalStage ? QuestionsInFinal + 1 : QuestionsPerTable + 1;
}

// Every question of the attempt has its right answer: the question position
// stands one past the last question until the next attempt or the repeat
// message.
bool TForm1::attemptAnswered() const { return State.QuestionPos == attemptEndPosition(); }

}  // namespace zorvik
