#pragma once

// What the probes that play in the real window share: the cell that answers
// the question on show, and waiting in the real event loop for the game.

#include <QEventLoop>
#include <functional>

#include "game/form.h"

namespace zorvik::bench {

// The clickable cell whose caption is the product the question asks for.
int cellWithAskedProduct(const TForm1& form);

class LoopWaiter {
 public:
  // Runs the real event loop, with no polling of its own, until the condition
  // holds at one of the probe's checks.
  void waitUntil(std::function<bool()> condition);
  // For the probe to call after each tick or frame it sees.
  void check();

 private:
  QEventLoop loop_;
  std::function<bool()> waiting_;
};

}  // namespace zorvik::bench
