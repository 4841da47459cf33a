/*
 * Turns a child's moves into events on the form. The caption of the question gives the product,
 * the product picks a cell, and click() runs that cell's handler inside clock.event().
 */
#include "game_fixture.h"

#include <stdexcept>

namespace zorvik::testing {

// Members are built in the order the header declares them: the fakes and random before form, form
// before clock. Keep that order there.
GameFixture::GameFixture(unsigned seed)
    : random(seed), form(Platform{files, pictures, sounds, browser, random}), clock(form) {}

int GameFixture::askedProduct() const {
  const std::string& question = form.Panel[1].caption;
  // In "2 x 5 = " the digits at 0 and 4 give 2 * 5 = 10.
  return (question.at(0) - '0') * (question.at(4) - '0');
}

int GameFixture::clickableCellWith(int product) const {
  const int last = form.State.Stage == FinalStage ? CellCount : QuestionsPerTable;
  for (int cell = 1; cell <= last; ++cell) {
    if (form.xpButton[cell].clickable() && form.xpButton[cell].caption == std::to_string(product)) return cell;
  }
  return 0;
}

int GameFixture::clickableWrongCell() const {
  const int last = form.State.Stage == FinalStage ? CellCount : QuestionsPerTable;
  for (int cell = 1; cell <= last; ++cell) {
    if (form.xpButton[cell].clickable() && form.xpButton[cell].caption != std::to_string(askedProduct())) {
      return cell;
    }
  }
  return 0;
}

void GameFixture::click(int cell) {
  // Turns the 0 of a search that found no cell into a failure at the click itself.
  if (cell == 0) throw std::logic_error("no cell to click");
  clock.event([&] { cell <= QuestionsPerTable ? form.xpButton1Click(cell) : form.xpButton10Click(cell); });
}

int GameFixture::questionsInAttempt() const {
  return form.State.Stage == FinalStage ? QuestionsInFinal : QuestionsPerTable;
}

void GameFixture::playAttempt(int mistakes) {
  clock.runUntilIdle();  // the deal-in brings the cells back first
  // A wrong answer leaves the same question on show, so the full number of right answers is still
  // needed below.
  for (int i = 0; i < mistakes; ++i) answerWrong();
  const int questions = questionsInAttempt();
  for (int i = 0; i < questions; ++i) {
    // A cell blinks away before the next answer, as a child waits for it.
    answerRight();
    clock.advance(700);
  }
  clock.runUntilIdle();
}

}  // namespace zorvik::testing
