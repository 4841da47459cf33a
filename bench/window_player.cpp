/*
 * Works out the answering cell from the form's captions, and holds the caller in a nested event
 * loop that check() ends.
 */
#include "window_player.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "game/game_state.h"

namespace zorvik::bench {

int cellWithAskedProduct(const TForm1& form) {
  const std::string& question = form.Panel[QuestionPanel].caption;
  // The factors are single digits at positions 0 and 4: 7 and 8 there give "56".
  const std::string product = std::to_string((question.at(0) - '0') * (question.at(4) - '0'));
  for (int cell = 1; cell <= QuestionsPerTable; ++cell) {
    if (form.xpButton[cell].clickable() && form.xpButton[cell].caption == product) return cell;
  }
  throw std::runtime_error("no cell carries " + product);
}

void LoopWaiter::waitUntil(std::function<bool()> condition) {
  // If the condition already holds, no further check() may come to end the loop.
  if (condition()) return;
  waiting_ = std::move(condition);
  loop_.exec();
  waiting_ = nullptr;
}

void LoopWaiter::check() {
  if (waiting_ && waiting_()) loop_.quit();
}

}  // namespace zorvik::bench
