// The blinks after each answer, tick by tick, and the decision at the end of an attempt.

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/game_fixture.h"

namespace zorvik::testing {
namespace {

// On the starting board cell 5 carries 14, cell 9 carries 4, cell 2 carries 12.
constexpr int Fourteen = 5;
constexpr int Four = 9;
constexpr int Twelve = 2;

// One sample of a cell's visibility. A list must run in ascending time, because check() only moves
// the clock forward by the difference; entries with the same time advance it by 0 and so look at
// several cells at one moment.
struct Expectation {
  long at;  // ms after the first click
  int cell;
  bool visible;
};

class Blinks : public ::testing::Test {
 protected:
  void SetUp() override { game.start(); }

  // Writes the question into Panel[1], the text a click is judged against, so the test and not the
  // shuffled order decides whether the cell is right. With "2 x 7 = " on show, cell 5 (14) is
  // right and cell 2 (12) is wrong.
  void clickAnswering(const char* question, int cell) {
    game.form.Panel[1].caption = question;
    game.click(cell);
  }

  // Subtracts the clock's present reading from each time, so the times count from the first click
  // only while that click falls at reading 0. After an earlier advance(200), a first entry at 240
  // moves the clock by just 40 ms.
  void check(const std::vector<Expectation>& expectations) {
    for (const Expectation& e : expectations) {
      game.clock.advance(e.at - game.clock.now());
      EXPECT_EQ(game.isVisible(e.cell), e.visible) << "cell " << e.cell << " at " << e.at << " ms";
    }
  }

  GameFixture game;
};

// Timer1 ticks each 120 ms: odd ticks hide the cell, even ticks show it, and the fifth, at 600,
// leaves it hidden and stops the timer. The sample at 599 ties the final hiding to that tick.
TEST_F(Blinks, RightAnswerAloneBlinksAndStaysHidden) {
  clickAnswering("2 x 7 = ", Fourteen);
  check({{120, Fourteen, false},
         {240, Fourteen, true},
         {360, Fourteen, false},
         {480, Fourteen, true},
         {599, Fourteen, true},
         {600, Fourteen, false}});
  EXPECT_EQ(game.form.xpButton[Fourteen].captionColor, colors::Black);
  EXPECT_FALSE(game.form.Timer1.enabled());
}

// A wrong answer blinks in the opposite phase and for longer: odd ticks of Timer2 show the cell
// and even ticks hide it. The seventh tick, at 7 x 120 = 840, therefore ends with the cell on the
// board.
TEST_F(Blinks, WrongAnswerAloneBlinksAndStays) {
  clickAnswering("2 x 7 = ", Twelve);
  check({{120, Twelve, true},
         {240, Twelve, false},
         {360, Twelve, true},
         {480, Twelve, false},
         {600, Twelve, true},
         {720, Twelve, false},
         {840, Twelve, true}});
  EXPECT_EQ(game.form.xpButton[Twelve].captionColor, colors::Black);
  EXPECT_FALSE(game.form.Timer2.enabled());
}

// The second click comes at 200, between two ticks, so 240 is tick one of the new count and 720 is
// tick five. Both cells follow that count, which is why the first one is still visible at 719
// instead of being gone since 600.
TEST_F(Blinks, TwoRightAnswersBlinkInStepFromTheSecond) {
  clickAnswering("2 x 7 = ", Fourteen);
  game.clock.advance(200);
  clickAnswering("2 x 2 = ", Four);
  // Timer1 keeps its phase (ticks at 120, 240, ...) and counts again from the second click.
  check({{240, Fourteen, false},
         {240, Four, false},
         {360, Fourteen, true},
         {360, Four, true},
         {480, Four, false},
         {600, Four, true},
         {719, Fourteen, true},
         {720, Fourteen, false},
         {720, Four, false}});
  EXPECT_FALSE(game.form.Timer1.enabled());
}

// Each blink keeps its own count: a wrong answer during a right-answer blink
// (and the other way round) leaves both patterns whole.
TEST_F(Blinks, RightThenWrongSixtyMillisecondsApart) {
  clickAnswering("2 x 7 = ", Fourteen);
  game.clock.advance(60);
  // The product is 6, so cell 2 with its 12 is a wrong answer. Its ticks fall 60 ms after those of
  // Timer1: the first at 60 + 120 = 180, the seventh at 60 + 840 = 900.
  clickAnswering("2 x 3 = ", Twelve);
  check({{120, Fourteen, false},
         {180, Twelve, true},
         {240, Fourteen, true},
         {300, Twelve, false},
         {360, Fourteen, false},
         {420, Twelve, true},
         {480, Fourteen, true},
         {540, Twelve, false},
         {600, Fourteen, false},
         {660, Twelve, true},
         {780, Twelve, false},
         {900, Twelve, true}});
  EXPECT_FALSE(game.form.Timer1.enabled());
  EXPECT_FALSE(game.form.Timer2.enabled());
}

// Here the longer blink starts first and also ends last: Timer1 finishes at 60 + 600 = 660, while
// Timer2 goes on to 840.
TEST_F(Blinks, WrongThenRightSixtyMillisecondsApart) {
  clickAnswering("2 x 7 = ", Twelve);
  game.clock.advance(60);
  clickAnswering("2 x 7 = ", Fourteen);
  check({{120, Twelve, true},
         {180, Fourteen, false},
         {240, Twelve, false},
         {300, Fourteen, true},
         {360, Twelve, true},
         {420, Fourteen, false},
         {540, Fourteen, true},
         {660, Fourteen, false},
         {840, Twelve, true}});
  EXPECT_FALSE(game.form.Timer1.enabled());
  EXPECT_EQ(game.form.xpButton[Fourteen].captionColor, colors::Black);
  EXPECT_FALSE(game.form.Timer2.enabled());
}

// The ring takes its own colour back after a wrong answer in the final.
TEST(BlinksInTheFinal, WrongFrameCellReturnsToItsOwnColour) {
  GameFixture game;
  game.start();
  game.startStage(FinalStage);
  // Plays out whatever startStage set going, so that the blink under test is the one caused by the
  // click.
  game.clock.runUntilIdle();
  game.form.Panel[1].caption = "2 x 9 = ";
  game.click(14);  // 54
  game.clock.runUntilIdle();
  // Cells of the inner board go back to Black after judging, as the tests above show; a ring cell
  // has to get this colour instead.
  EXPECT_EQ(game.form.xpButton[14].captionColor, 0x800040u);
  EXPECT_TRUE(game.isVisible(14));
}

// Plays whole attempts and stops at the very tick that decides them, before the reveal or the
// celebration has moved on. The tests then read from the message, the timers and the stored
// position which way the decision went.
class EndOfAttempt : public ::testing::Test {
 protected:
  void SetUp() override {
    game.files.addFullPack();
    game.start();
  }
  void reachStage(int stage) { game.startStage(stage); }
  // Plays up to the closing blink's fifth tick, then looks at the decision.
  void playUpToDecision(int mistakes) {
    game.clock.runUntilIdle();
    // Wrong answers keep the question, so they add nothing to the number of right answers needed.
    // Their blink lasts 840 ms and is over long before the closing one.
    for (int i = 0; i < mistakes; ++i) game.answerWrong();
    for (int i = 0; i < game.questionsInAttempt(); ++i) {
      game.answerRight();
      // 700 ms lets the five ticks of a blink (600 ms) finish before the next answer. The last
      // answer gets exactly 600, because more time would let the timers started by the decision
      // tick too. Nine questions take 8 x 700 + 600 = 6200 ms.
      game.clock.advance(i + 1 < game.questionsInAttempt() ? 700 : 600);
    }
  }
  GameFixture game;
  TForm1& form = game.form;
};

// Picture and melody must carry the same name. QuestionPos stays at 10, one past the ninth
// question, and Stage is still 3, since the table counts as passed only once the reveal has run.
TEST_F(EndOfAttempt, PerfectTablePlaysTheMelodyAndStartsTheReveal) {
  reachStage(3);
  playUpToDecision(0);
  const std::string name = form.State.Pictures.PictureName;
  EXPECT_EQ(game.clock.picturesLoaded.back(), "Bin/Image/" + name + ".jpg");
  EXPECT_EQ(game.clock.soundsPlayed.back(), "Bin/Melody/" + name + ".wav");
  EXPECT_TRUE(form.Timer3.enabled());
  EXPECT_FALSE(form.Memo1.visible);
  EXPECT_EQ(form.State.QuestionPos, 10);
  EXPECT_EQ(form.State.Stage, 3);
}

// Stage 3 is the table of 4, so the message names the stage plus one. QuestionPos returns to 1 and
// no reveal starts.
TEST_F(EndOfAttempt, TableWithMistakesAsksToRepeatIt) {
  reachStage(3);
  playUpToDecision(2);
  EXPECT_EQ(form.Memo1.lines[0], " Добре! Але присутні помилки!");
  EXPECT_EQ(form.Memo1.lines[1], "Повернемось до множення на 4");
  EXPECT_EQ(form.xpButton[NextButton].caption, "Повернутись");
  EXPECT_TRUE(form.Memo1.visible);
  EXPECT_EQ(form.State.QuestionPos, 1);
  EXPECT_FALSE(form.Timer3.enabled());
  EXPECT_EQ(form.State.Stage, 3);
}

TEST_F(EndOfAttempt, FinalWithMistakesAsksToReturnToTheFinal) {
  reachStage(FinalStage);
  playUpToDecision(1);
  EXPECT_EQ(form.Memo1.lines[1], "Повернемось до фіналу");
  EXPECT_EQ(form.xpButton[NextButton].caption, "Повернутись");
  EXPECT_EQ(form.State.QuestionPos, 1);
}

// Timer4, which also paces the deal-in, drives the slides here; Timer3 belongs to the reveal of a
// table.
TEST_F(EndOfAttempt, PerfectFinalStartsTheCelebration) {
  reachStage(FinalStage);
  playUpToDecision(0);
  EXPECT_EQ(form.Panel[10].color, 0xFF3333u);
  EXPECT_EQ(game.clock.soundsPlayed.back(), "Bin/Melody/39.wav");
  EXPECT_EQ(form.Panel[1].caption, "Мисливці на драконів");
  EXPECT_TRUE(form.Timer4.enabled());
}

// At a table, position 10 means that the attempt is over. In the final it is simply the tenth
// question, so nine right answers must not trigger the decision.
TEST_F(EndOfAttempt, NinthRightAnswerOfTheFinalDecidesNothing) {
  reachStage(FinalStage);
  game.clock.runUntilIdle();
  for (int i = 0; i < 9; ++i) {
    game.answerRight();
    game.clock.advance(700);
  }
  EXPECT_FALSE(form.Memo1.visible);
  EXPECT_FALSE(form.Timer3.enabled());
  EXPECT_EQ(form.State.QuestionPos, 10);
}

}  // namespace
}  // namespace zorvik::testing
