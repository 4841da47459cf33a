#pragma once

// A game on fake media in virtual time, with the moves a child makes.

#include <string>

#include "fake_platform.h"
#include "game/form.h"
#include "virtual_clock.h"

namespace zorvik::testing {

class GameFixture {
 public:
  explicit GameFixture(unsigned seed = 1);

  FakeFiles files;
  FakePictures pictures;
  FakeSounds sounds;
  FakeBrowser browser;
  SeededRandom random;
  TForm1 form;
  VirtualClock clock;

  void start() { clock.event([&] { form.FormCreate(); }); }

  // The product the question on show asks for.
  int askedProduct() const;
  // A cell that can be clicked and carries `product`; 0 if none.
  int clickableCellWith(int product) const;
  // A cell that can be clicked and does not carry the asked product; 0 if none.
  int clickableWrongCell() const;

  void click(int cell);
  void answerRight() { click(clickableCellWith(askedProduct())); }
  void answerWrong() { click(clickableWrongCell()); }
  void pressNext() { clock.event([&] { form.xpButton26Click(); }); }

  // Answers every question of the attempt (after `mistakes` wrong answers on the
  // first one), then lets every timer run out.
  void playAttempt(int mistakes = 0);
  int questionsInAttempt() const;
  bool isVisible(int cell) const { return form.xpButton[cell].visible; }
};

}  // namespace zorvik::testing
