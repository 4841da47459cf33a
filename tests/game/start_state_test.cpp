// The window right after start: the first attempt of the table of 2 is ready.

#include <gtest/gtest.h>

#include "game/stage_tables.h"
#include "tests/support/game_fixture.h"

namespace zorvik::testing {
namespace {

TEST(StartState, FirstAttemptOfTheTableOfTwoIsReady) {
  GameFixture game;
  game.files.addFullPack();
  game.start();
  const TForm1& form = game.form;

  // The products of the table of 2 in cell order: cell 1 carries 2 x 5 = 10, cell 4 carries 2 x 1
  // = 2.
  const char* answers[] = {"10", "12", "8", "2", "14", "6", "18", "16", "4"};
  for (int cell = 1; cell <= 9; ++cell)
    EXPECT_EQ(form.xpButton[cell].caption, answers[cell - 1]) << cell;
  for (int cell = 10; cell <= 25; ++cell) EXPECT_EQ(form.xpButton[cell].caption, "") << cell;
  for (int cell = 1; cell <= 26; ++cell) EXPECT_TRUE(form.xpButton[cell].visible) << cell;

  // Two one-digit factors make eight characters, as in "2 x 5 = ". askedProduct() relies on this
  // layout when it reads the digits at 0 and 4.
  EXPECT_EQ(form.Panel[1].caption.size(), 8u);
  EXPECT_EQ(form.Panel[1].caption.substr(0, 4), "2 x ");
  EXPECT_NE(form.Panel[1].caption, "2 x 8 = ");
  EXPECT_EQ(form.State.Stage, 1);
  EXPECT_EQ(form.State.QuestionPos, 1);
  EXPECT_EQ(form.Gauge1.progress(), 0);
  EXPECT_EQ(form.Gauge2.progress(), 0);
  EXPECT_EQ(form.Label[6].caption, "0");
  EXPECT_EQ(form.Label[7].caption, "0");
  EXPECT_FALSE(form.Memo1.visible);
  EXPECT_FALSE(form.Label[8].visible);
  EXPECT_TRUE(form.UA1.isDefault);
  // The first board stands at once: no deal-in runs and no cue plays, unlike after a taken press
  // on Next.
  EXPECT_FALSE(game.clock.anyTimerRunning());
  EXPECT_TRUE(game.clock.soundsPlayed.empty());

  // Footer texts at start differ from the Ukrainian entries of the menu's table.
  EXPECT_EQ(form.Label[1].caption, "Скачати цю та інші програми на сайті:");
  EXPECT_EQ(form.Label[3].caption, "Сайт розробника:");
  EXPECT_EQ(form.xpButton[NextButton].caption, "Перейти");
  EXPECT_EQ(form.Panel[10].caption, "Фінал");
  EXPECT_EQ(form.Caption, "Zorvik 2.0");

  // The first picture comes from the pool of 0..37 and lies under the board.
  ASSERT_EQ(game.clock.picturesLoaded.size(), 1u);
  EXPECT_EQ(game.clock.picturesLoaded[0], "Bin/Image/" + form.State.Pictures.PictureName + ".jpg");
  // The full pack holds pictures 0 to 39, so a number of 38 or 39 would load without trouble and
  // only this check would notice it.
  EXPECT_LT(form.State.Pictures.PictureNo, 38);
}

TEST(StartState, FirstAttemptEndsWithTwoTimesEightAndNeverStartsWithIt) {
  // The order of the questions depends on the random source, so one seed could pass by luck. Each
  // seed gives a fresh game with its own order.
  for (unsigned seed = 0; seed < 200; ++seed) {
    GameFixture game(seed);
    game.start();
    EXPECT_NE(game.form.Panel[1].caption, "2 x 8 = ");
    // Eight right answers out of nine leave the last question on show.
    for (int i = 0; i < 8; ++i) {
      game.answerRight();
      game.clock.advance(700);
    }
    ASSERT_EQ(game.form.Panel[1].caption, "2 x 8 = ") << seed;
  }
}

TEST(StartState, MissingPictureLeavesTheBoardEmptyAndTheGameRuns) {
  // No media is added, so find() gives nothing for any path. FakePictures records failed loads
  // too, so an empty list means load() was not even called.
  GameFixture game;
  game.start();
  EXPECT_TRUE(game.clock.picturesLoaded.empty());
  game.answerRight();
  EXPECT_EQ(game.form.State.RightCount, 1u);
}

TEST(StartState, NextButtonAndFrameCellsDoNothingRightAfterStart) {
  GameFixture game;
  // With the cues in place, silence after the press means that it was ignored and not that a sound
  // file was missing.
  game.files.addFullPack();
  game.start();
  const std::string question = game.form.Panel[1].caption;
  game.pressNext();
  // Cell 10 is above QuestionsPerTable, so click() sends it to xpButton10Click, not to the handler
  // of the nine answer cells.
  game.click(10);
  EXPECT_TRUE(game.clock.soundsPlayed.empty());
  EXPECT_FALSE(game.clock.anyTimerRunning());
  EXPECT_EQ(game.form.Panel[1].caption, question);
  EXPECT_EQ(game.form.xpButton[10].captionColor, 0x0000FFu);
}

}  // namespace
}  // namespace zorvik::testing
