#include "tests/support/game_fixture.h"

#include <stdexcept>

namespace zorvik::testing {
namespace {

constexpr long BlinkWait = 700;     // a right answer's blink is over by then
constexpr long Step = 50;           // finer than any timer of the game
constexpr long Patience = 600'000;  // no attempt lasts ten minutes, celebration included

}  // namespace

GameFixture::GameFixture(unsigned seed) : GameFixture(files, seed) {}

GameFixture::GameFixture(const FileSystem& fileSystem, unsigned seed)
    : media(fileSystem), random(seed), form(Platform{media, browser, random}), clock(form) {}

int GameFixture::askedProduct() const {
  const std::string& question = form.Panel[QuestionPanel].caption;
  return (question.at(0) - '0') * (question.at(4) - '0');
}

int GameFixture::clickableCellWith(int product) const {
  const int last = form.State.Stage == FinalStage ? CellCount : QuestionsPerTable;
  for (int cell = 1; cell <= last; ++cell) {
    if (form.xpButton[cell].clickable() && form.xpButton[cell].caption == std::to_string(product))
      return cell;
  }
  return 0;
}

int GameFixture::clickableWrongCell() const {
  const int last = form.State.Stage == FinalStage ? CellCount : QuestionsPerTable;
  for (int cell = 1; cell <= last; ++cell) {
    if (form.xpButton[cell].clickable() &&
        form.xpButton[cell].caption != std::to_string(askedProduct())) {
      return cell;
    }
  }
  return 0;
}

void GameFixture::click(int cell) {
  if (cell == 0) throw std::logic_error("no cell to click");
  clock.event([&] { form.cellClick(cell); });
}

void GameFixture::startStage(int stage) {
  form.State.Stage = stage;
  form.Gauge2.setProgress(QuestionsPerTable);
  form.Memo1.visible = true;
  pressNext();
}

int GameFixture::questionsInAttempt() const {
  return form.State.Stage == FinalStage ? QuestionsInFinal : QuestionsPerTable;
}

void GameFixture::playAttempt(int mistakes) {
  clock.runUntilIdle();  // the deal-in brings the cells back first
  for (int i = 0; i < mistakes; ++i) answerWrong();
  const int questions = questionsInAttempt();
  for (int i = 0; i < questions; ++i) {
    // A cell blinks away before the next answer, as a child waits for it.
    answerRight();
    clock.advance(BlinkWait);
  }
  runUntilIdleNotingCaptions();
}

void GameFixture::playWholeGame() {
  start();
  playAttempt(1);
  pressNext();
  while (form.State.Stage < FinalStage) {
    playAttempt(0);
    pressNext();
  }
  playAttempt(0);
}

// The slideshow changes the caption over the board with each slide.
void GameFixture::runUntilIdleNotingCaptions() {
  int slidesSeen = form.State.SlideNo;
  const long giveUpAt = clock.now() + Patience;
  while (clock.anyTimerRunning()) {
    if (clock.now() > giveUpAt) throw std::runtime_error("a timer never stops");
    clock.advance(Step);
    if (form.State.SlideNo != slidesSeen) {
      slidesSeen = form.State.SlideNo;
      slideCaptions.push_back(form.Panel[QuestionPanel].caption);
    }
  }
}

}  // namespace zorvik::testing
