// The Next/Return button: when a press is taken, the reset, and the deal-in.

#include <gtest/gtest.h>

#include "game/board.h"
#include "tests/support/game_fixture.h"

namespace zorvik::testing {
namespace {

// Presses the Next button at different moments and checks that it is taken only when an attempt
// has ended and its blink, reveal or deal-in is over. The refusal tests bring the game to one such
// moment, then compare sounds, deal step and timer starts before and after the press. The
// remaining tests follow an accepted press through the reset, the 25 steps that uncover the cells
// and the closing step that loads the next picture. Times count on 120 ms blink ticks and 50 ms
// deal steps.
class NewAttempt : public ::testing::Test {
 protected:
  void SetUp() override {
    game.files.addFullPack();
    game.start();
  }
  // A press that is refused changes nothing at all: no sound, no timer.
  void expectRefused() {
    const auto sounds = game.clock.soundsPlayed.size();
    const auto deal = form.State.DealStep;
    // Counting the starts also catches a restart of a timer that is already running, which
    // enabled() could not show during the deal-in.
    const auto timer4 = form.Timer4.periodStarts();
    game.pressNext();
    EXPECT_EQ(game.clock.soundsPlayed.size(), sounds);
    EXPECT_EQ(form.State.DealStep, deal);
    EXPECT_EQ(form.Timer4.periodStarts(), timer4);
  }
  void answerRightAndWait(int count) {
    for (int i = 0; i < count; ++i) {
      game.answerRight();
      // Longer than the 600 ms of a right-answer blink, so each answer starts with Timer1 at rest.
      game.clock.advance(700);
    }
  }
  GameFixture game;
  TForm1& form = game.form;
};

TEST_F(NewAttempt, RefusedMidAttempt) {
  answerRightAndWait(8);
  expectRefused();
}

TEST_F(NewAttempt, RefusedDuringTheRevealAndTakenAfterIt) {
  answerRightAndWait(8);
  game.answerRight();
  game.clock.advance(700);
  ASSERT_TRUE(form.Timer3.enabled());
  expectRefused();
  game.clock.runUntilIdle();
  game.pressNext();
  EXPECT_EQ(game.clock.soundsPlayed.back(), "Bin/Melody/01.wav");
  EXPECT_TRUE(form.Timer4.enabled());
}

// Taking a press while the closing blink runs would let its last tick hide a
// freshly dealt cell for good.
TEST_F(NewAttempt, RefusedDuringTheClosingBlink) {
  // The mistake makes the attempt end in a message instead of a reveal, so the press can be taken
  // as soon as the blink is over.
  game.answerWrong();
  answerRightAndWait(8);
  game.answerRight();
  // 480 ms is the fourth of five ticks. The next 120 ms reach the fifth, which decides the attempt
  // and shows the message.
  game.clock.advance(480);
  ASSERT_TRUE(form.Timer1.enabled());
  expectRefused();
  game.clock.advance(120);
  EXPECT_TRUE(form.Memo1.visible);
  game.pressNext();
  EXPECT_TRUE(form.Timer4.enabled());
}

TEST_F(NewAttempt, RefusedDuringTheDealIn) {
  game.playAttempt(1);
  game.pressNext();
  // Ten of the 26 steps have run, so the deal is well under way.
  game.clock.advance(500);
  ASSERT_TRUE(form.Timer4.enabled());
  expectRefused();
}

// Gauge2 stands at 9 here just as it does at the end of a table, so a full gauge must not be taken
// as the end of the attempt.
TEST_F(NewAttempt, RefusedMidFinalWithNineRightAnswers) {
  game.startStage(FinalStage);
  game.clock.runUntilIdle();
  game.answerWrong();
  answerRightAndWait(9);
  ASSERT_EQ(form.Gauge2.progress(), 9);
  expectRefused();
  EXPECT_EQ(form.State.RightCount, 9u);
}

// A won final has no following stage: the press changes nothing and Label[8] stays on show.
TEST_F(NewAttempt, RefusedAfterAWonFinal) {
  game.startStage(FinalStage);
  game.playAttempt();
  expectRefused();
  EXPECT_TRUE(form.Label[8].visible);
}

TEST_F(NewAttempt, FailedFinalStartsTheFinalAgain) {
  game.startStage(FinalStage);
  game.playAttempt(1);
  game.pressNext();
  game.clock.runUntilIdle();
  EXPECT_EQ(form.State.Stage, FinalStage);
  for (int cell = 1; cell <= 25; ++cell) EXPECT_TRUE(game.isVisible(cell)) << cell;
  EXPECT_EQ(game.clock.picturesLoaded.back(), "Bin/Image/39.jpg");
}

TEST_F(NewAttempt, ResetRestoresTheBoardAndDealsInOrder) {
  game.playAttempt();  // a perfect table and its reveal
  const std::string pictureBefore = form.State.Pictures.PictureName;
  const auto loadsBefore = game.clock.picturesLoaded.size();
  game.pressNext();

  // Checked before the clock moves: the press itself hides the whole board, and the first cell
  // appears 50 ms later.
  for (int cell = 1; cell <= 25; ++cell) EXPECT_FALSE(game.isVisible(cell)) << cell;
  for (int cell = 10; cell <= 25; ++cell) {
    EXPECT_EQ(form.xpButton[cell].geometry, CellsAtRest[cell].geometry) << cell;
    EXPECT_EQ(form.xpButton[cell].captionColor, CellsAtRest[cell].captionColor) << cell;
    EXPECT_EQ(form.xpButton[cell].caption, "") << cell;
  }
  EXPECT_EQ(form.Gauge1.progress() + form.Gauge2.progress(), 0);
  EXPECT_EQ(form.Label[6].caption, "0");
  EXPECT_EQ(form.Label[7].caption, "0");
  EXPECT_FALSE(form.Memo1.visible);
  EXPECT_EQ(form.State.QuestionPos, 1);
  // Stage 1 was the table of 2, so the perfect attempt leads to questions that start with 3.
  EXPECT_EQ(form.Panel[1].caption.substr(0, 4), "3 x ");
  EXPECT_EQ(form.xpButton[1].caption, "6");  // the table of 3

  for (int step = 1; step <= 25; ++step) {
    game.clock.advance(50);
    EXPECT_TRUE(game.isVisible(DealOrder[step])) << step;
    int shown = 0;
    for (int cell = 1; cell <= 25; ++cell) shown += game.isVisible(cell);
    // The count together with the check on DealOrder[step] proves that one cell appears per step
    // and none disappears. The unchanged number of loads shows that the old picture stays until
    // the board is covered.
    EXPECT_EQ(shown, step);
    EXPECT_EQ(game.clock.picturesLoaded.size(), loadsBefore);
  }
  game.clock.advance(50);  // step 26: the new picture, under a covered board
  EXPECT_FALSE(form.Timer4.enabled());
  ASSERT_EQ(game.clock.picturesLoaded.size(), loadsBefore + 1);
  EXPECT_NE(form.State.Pictures.PictureName, pictureBefore);
  EXPECT_EQ(game.clock.picturesLoaded.back(),
            "Bin/Image/" + form.State.Pictures.PictureName + ".jpg");
}

// An answer during the deal-in counts at once.
TEST_F(NewAttempt, AnswersCountDuringTheDealIn) {
  game.playAttempt(1);
  game.pressNext();
  game.clock.advance(50 * 9);
  game.answerRight();
  EXPECT_EQ(form.State.RightCount, 1u);
}

// The starting picture and 38 further attempts give 39 choices from a pool numbered 0 to 37. The
// first 38, once sorted, must be exactly 0 to 37, so there is neither a repeat nor a gap. The 39th
// opens a new round, which is why the used count is back at 1.
TEST_F(NewAttempt, PictureChoicesShowEveryPoolPictureOnceBeforeAnyAgain) {
  std::vector<int> shown = {form.State.Pictures.PictureNo};
  for (int attempt = 0; attempt < 38; ++attempt) {
    game.playAttempt(1);  // repeated tables take pictures from the pool too
    game.pressNext();
    game.clock.runUntilIdle();
    shown.push_back(form.State.Pictures.PictureNo);
  }
  std::vector<int> first38(shown.begin(), shown.begin() + 38);
  std::sort(first38.begin(), first38.end());
  for (int n = 0; n < 38; ++n) EXPECT_EQ(first38[n], n);
  EXPECT_LT(shown[38], 38);
  EXPECT_EQ(form.State.Pictures.UsedPictureCount, 1);
}

// The files vanish only after the start, which has already used one picture. The next choice loads
// nothing but still raises the count to 2.
TEST_F(NewAttempt, MissingPictureKeepsTheOldOneAndStillCountsAsShown) {
  game.files.files.clear();
  const auto loads = game.clock.picturesLoaded.size();
  game.playAttempt(1);
  game.pressNext();
  game.clock.runUntilIdle();
  EXPECT_EQ(game.clock.picturesLoaded.size(), loads);
  EXPECT_EQ(form.State.Pictures.UsedPictureCount, 2);
}

}  // namespace
}  // namespace zorvik::testing
