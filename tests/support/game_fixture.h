#pragma once

// A game in virtual time with the moves a child makes, on media files held in
// memory or on any other file system, such as a folder on disk.

#include <string>
#include <vector>

#include "game/form.h"
#include "media_folder/media_folder.h"
#include "tests/support/fakes.h"
#include "tests/support/virtual_clock.h"

namespace zorvik::testing {

class GameFixture {
 public:
  // On the in-memory `files`, empty until a test adds to them.
  explicit GameFixture(unsigned seed = 1);
  // On another file system; `files` stays unused.
  GameFixture(const FileSystem& fileSystem, unsigned seed);

  FakeFiles files;
  MediaFolder media;
  FakeBrowser browser;
  SeededRandom random;
  TForm1 form;
  VirtualClock clock;

  void start() {
    clock.event([&] { form.FormCreate(); });
  }

  // The product the question on show asks for.
  int askedProduct() const;
  // A cell that can be clicked and carries `product`; 0 if none.
  int clickableCellWith(int product) const;
  // A cell that can be clicked and does not carry the asked product; 0 if none.
  int clickableWrongCell() const;

  void click(int cell);
  void answerRight() { click(clickableCellWith(askedProduct())); }
  void answerWrong() { click(clickableWrongCell()); }
  void pressNext() {
    clock.event([&] { form.xpButton26Click(); });
  }
  // Starts a stage as if the table before it had just been passed: its
  // message waits for Next, which is pressed.
  void startStage(int stage);

  // Answers every question of the attempt (after `mistakes` wrong answers on the
  // first one), then lets every timer run out.
  void playAttempt(int mistakes = 0);
  int questionsInAttempt() const;
  bool isVisible(int cell) const { return form.xpButton[cell].visible; }

  // From FormCreate to the victory banner: one table failed and repeated on
  // the way, every other one passed, then the final with its celebration and
  // slideshow, noting the caption of every slide.
  void playWholeGame();
  std::vector<std::string> slideCaptions;

 private:
  void runUntilIdleNotingCaptions();
};

}  // namespace zorvik::testing
