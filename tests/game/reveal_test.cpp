// The reveal after a perfect table: 51 ticks, then the stage moves on.

#include <gtest/gtest.h>

#include "game/board.h"
#include "tests/support/game_fixture.h"

namespace zorvik::testing {
namespace {

// The shared way to the reveal: a table answered without a mistake, then Timer3 stepped tick by
// tick in virtual time.
class Reveal : public ::testing::Test {
 protected:
  // start() already leads to stage 1, so startStage() is called for the other stages only. A
  // failed ASSERT in here ends this helper, not the test that called it.
  void startRevealAt(int stage) {
    game.start();
    if (stage != 1) {
      game.startStage(stage);
    }
    game.clock.runUntilIdle();
    // Nine right answers finish the table. After the ninth the clock moves 600 ms, not 700: at 10
    // ms a tick, the extra 100 ms would use up ten ticks of the reveal before a test starts to
    // count.
    for (int i = 0; i < 9; ++i) {
      game.answerRight();
      game.clock.advance(i < 8 ? 700 : 600);
    }
    ASSERT_TRUE(game.form.Timer3.enabled());
  }
  void revealTicks(int ticks) { game.clock.advance(10L * ticks); }
  Rect geometry(int cell) const { return game.form.xpButton[cell].geometry; }

  GameFixture game;
};

TEST_F(Reveal, RingDrawsApartTowardsTheEdgesOfTheBoard) {
  startRevealAt(1);
  revealTicks(1);
  // Rect is left, top, width, height. Each group shrinks towards its own edge of the board: the
  // right one has left 300 and width 50 here, so its right edge is 350 and stays there, as 349 + 1
  // at tick 50 and 350 + 0 at tick 51. The bottom one keeps 339 + 50 = 389 in the same way.
  EXPECT_EQ(geometry(10), (Rect{29, 68, 50, 51}));
  EXPECT_EQ(geometry(22), (Rect{29, 265, 50, 73}));
  EXPECT_EQ(geometry(15), (Rect{153, 68, 73, 50}));
  EXPECT_EQ(geometry(11), (Rect{300, 68, 50, 51}));
  EXPECT_EQ(geometry(24), (Rect{300, 192, 50, 73}));
  EXPECT_EQ(geometry(17), (Rect{153, 339, 73, 50}));

  revealTicks(49);  // tick 50: every cell one pixel deep, nothing else has happened
  for (int cell : LeftGroup) EXPECT_EQ(geometry(cell).width, 1) << cell;
  for (int cell : TopGroup) EXPECT_EQ(geometry(cell).height, 1) << cell;
  for (int cell : RightGroup)
    EXPECT_EQ(geometry(cell), (Rect{349, CellsAtRest[cell].geometry.top, 1, geometry(cell).height}))
        << cell;
  for (int cell : BottomGroup) EXPECT_EQ(geometry(cell).top, 388) << cell;
  EXPECT_EQ(game.form.State.Stage, 1);
  EXPECT_FALSE(game.form.Memo1.visible);
  EXPECT_TRUE(game.form.Timer3.enabled());

  revealTicks(1);  // tick 51
  for (int cell : RightGroup) EXPECT_EQ(geometry(cell).left, 350) << cell;
  for (int cell : BottomGroup)
    EXPECT_EQ(geometry(cell), (Rect{CellsAtRest[cell].geometry.left, 389, 73, 0})) << cell;
  EXPECT_FALSE(game.form.Timer3.enabled());
  EXPECT_EQ(game.form.State.Stage, 2);
  EXPECT_EQ(game.form.State.QuestionPos, 1);
  EXPECT_TRUE(game.form.Memo1.visible);
  EXPECT_EQ(game.form.Memo1.lines[0], "  Розумниця! Жодної помилки!");
  EXPECT_EQ(game.form.Memo1.lines[1], "  Переходимо до множення на 3");
  EXPECT_EQ(game.form.xpButton[NextButton].caption, "Перейти");
  // The box lit is that of the table just passed: stage 1 asks the table of 2, so Panel[2] lights
  // although Stage is 2 by now.
  EXPECT_EQ(game.form.Panel[2].color, 0xFFFF80u);
  EXPECT_TRUE(game.form.Panel[2].raised);
  for (int cell = 10; cell <= 25; ++cell)
    EXPECT_FALSE(game.form.xpButton[cell].clickable()) << cell;
}

TEST_F(Reveal, TableOfNineLeadsToTheFinal) {
  // Stage n asks the table of n + 1, so stage 8 is the table of 9 and the raise to 9 gives the
  // final.
  startRevealAt(8);
  revealTicks(51);
  EXPECT_EQ(game.form.State.Stage, 9);
  EXPECT_EQ(game.form.Memo1.lines[1], "  Переходимо до фіналу!");
  EXPECT_EQ(game.form.Panel[9].color, 0xFFFF2Fu);
  EXPECT_TRUE(game.form.Panel[9].raised);
}

TEST_F(Reveal, EnglishNamesTheNextTableTwice) {
  // Chosen before startRevealAt() calls start(), so the choice has to outlast FormCreate().
  game.form.EN1Click();
  startRevealAt(2);
  revealTicks(51);
  EXPECT_EQ(game.form.Memo1.lines[0], "  Great! Without any mistake!");
  EXPECT_EQ(game.form.Memo1.lines[1], "  Lets take 4 times 4");
  EXPECT_EQ(game.form.Panel[3].color, 0x80FF80u);
}

// Every table lights its own box, and a lit box stays lit.
TEST(StageMarks, EachPassedTableLightsItsBoxForGood) {
  const Rgb colours[] = {0xFFFF80, 0x80FF80, 0xFF80C0, 0x77BBFF,
                         0xFFA54A, 0xA3A3D1, 0x46FFA3, 0xFFFF2F};
  GameFixture game;
  game.start();
  for (int stage = 1; stage <= 8; ++stage) {
    game.playAttempt(1);  // a failed attempt first: it lights nothing
    EXPECT_FALSE(game.form.Panel[stage + 1].raised);
    game.pressNext();
    game.playAttempt();
    for (int box = 2; box <= stage + 1; ++box) {
      EXPECT_EQ(game.form.Panel[box].color, colours[box - 2]) << box;
      EXPECT_TRUE(game.form.Panel[box].raised) << box;
    }
    // Runs up to Panel[10], the box of the final, which no table may light.
    for (int box = stage + 2; box <= 10; ++box) EXPECT_FALSE(game.form.Panel[box].raised) << box;
    game.pressNext();
  }
  EXPECT_EQ(game.form.State.Stage, FinalStage);
}

}  // namespace
}  // namespace zorvik::testing
