// Judging a click against the question on show.

#include <gtest/gtest.h>

#include "tests/support/game_fixture.h"

namespace zorvik::testing {
namespace {

class Judging : public ::testing::Test {
 protected:
  void SetUp() override {
    game.files.addFullPack();
    game.start();
  }
  void show(const std::string& question) { game.form.Panel[1].caption = question; }
  GameFixture game;
  TForm1& form = game.form;
};

TEST_F(Judging, RightAnswerMarksCountsAndMovesOn) {
  show("2 x 7 = ");
  game.click(5);  // "14"
  EXPECT_EQ(game.clock.soundsPlayed.back(), "Bin/Melody/03.wav");
  EXPECT_EQ(form.xpButton[5].captionColor, colors::JudgedRight);
  EXPECT_TRUE(form.xpButton[5].visible);
  EXPECT_EQ(form.State.QuestionPos, 2);
  EXPECT_EQ(form.State.RightCount, 1u);
  EXPECT_EQ(form.Gauge2.progress(), 1);
  EXPECT_EQ(form.Label[7].caption, "1");
  EXPECT_TRUE(form.Timer1.enabled());
  EXPECT_EQ(form.Panel[1].caption, form.State.Questions[form.State.QuestionOrder[2]].str());
}

TEST_F(Judging, WrongAnswerMarksCountsAndKeepsTheQuestion) {
  show("2 x 7 = ");
  game.click(2);  // "12"
  EXPECT_EQ(game.clock.soundsPlayed.back(), "Bin/Melody/02.wav");
  EXPECT_EQ(form.xpButton[2].captionColor, colors::JudgedWrong);
  EXPECT_EQ(form.State.QuestionPos, 1);
  EXPECT_EQ(form.State.WrongCount, 1u);
  EXPECT_EQ(form.Gauge1.progress(), 1);
  EXPECT_EQ(form.Label[6].caption, "1");
  EXPECT_TRUE(form.Timer2.enabled());
  EXPECT_EQ(form.Panel[1].caption, "2 x 7 = ");
}

TEST_F(Judging, ADoubleClickIsTwoAnswers) {
  show("2 x 7 = ");
  game.click(2);
  game.click(2);
  EXPECT_EQ(form.State.WrongCount, 2u);
  EXPECT_EQ(form.Label[6].caption, "2");
}

// A child who clicks wrong 256 times has not played a perfect table.
TEST_F(Judging, CountersDoNotWrapAndGaugesStayFull) {
  const std::string question = form.Panel[1].caption;
  for (int i = 0; i < 256; ++i) game.answerWrong();
  EXPECT_EQ(form.State.WrongCount, 256u);
  EXPECT_EQ(form.Label[6].caption, "256");
  EXPECT_EQ(form.Gauge1.progress(), 9);
  game.playAttempt();
  EXPECT_TRUE(form.Memo1.visible);
  EXPECT_EQ(form.Memo1.lines[1], "Повернемось до множення на 2");
  EXPECT_FALSE(form.Timer3.enabled());
}

TEST_F(Judging, MissingCueOnlySilencesTheAnswer) {
  game.files.files.erase("Bin/Melody/03.wav");
  game.answerRight();
  EXPECT_TRUE(game.clock.soundsPlayed.empty());
  EXPECT_EQ(form.State.RightCount, 1u);
}

TEST_F(Judging, ATextThatIsNotANumberIsAnErrorBeforeAnythingCounts) {
  show("Перемога!");
  EXPECT_THROW(form.xpButton1Click(1), std::invalid_argument);
  EXPECT_TRUE(game.clock.soundsPlayed.empty());
  EXPECT_EQ(form.State.RightCount + form.State.WrongCount, 0u);
}

// The last cell of a table may still be shown by its closing blink; clicking it
// again must not count a tenth right answer nor push the attempt past its end.
TEST_F(Judging, NoAnswerCountsAfterTheLastQuestionOfAnAttempt) {
  for (int i = 0; i < 8; ++i) {
    game.answerRight();
    game.clock.advance(700);
  }
  const int last = game.clickableCellWith(game.askedProduct());
  game.click(last);
  game.clock.advance(240);  // the blink shows the cell again at its second tick
  ASSERT_TRUE(form.xpButton[last].clickable());
  game.click(last);
  EXPECT_EQ(form.State.RightCount, 9u);
  EXPECT_EQ(form.Label[7].caption, "9");
  EXPECT_EQ(form.State.QuestionPos, 10);
  game.clock.runUntilIdle();
  EXPECT_EQ(form.State.Stage, 2);  // the reveal ran and the table is passed
}

TEST(JudgingFrameCells, AreInertAtTheTables) {
  GameFixture game;
  game.files.addFullPack();
  game.start();
  for (int cell = 10; cell <= 25; ++cell) game.click(cell);
  EXPECT_TRUE(game.clock.soundsPlayed.empty());
  EXPECT_EQ(game.form.State.RightCount + game.form.State.WrongCount, 0u);
}

// 18, 24 and 36 each stand on two cells and answer two questions: either cell
// is right for either question.
TEST(JudgingFinal, TwinProductsAcceptEitherCell) {
  const struct {
    int cellA, cellB;
    const char* questionA;
    const char* questionB;
  } twins[] = {{1, 10, "2 x 9 = ", "3 x 6 = "},
               {7, 11, "6 x 4 = ", "8 x 3 = "},
               {9, 12, "6 x 6 = ", "9 x 4 = "}};
  for (const auto& twin : twins) {
    for (int firstCell : {twin.cellA, twin.cellB}) {
      GameFixture game;
      game.start();
      game.startStage(FinalStage);
      game.clock.runUntilIdle();
      game.form.Panel[1].caption = twin.questionB;
      game.click(firstCell);
      game.clock.advance(700);
      game.form.Panel[1].caption = twin.questionA;
      game.click(firstCell == twin.cellA ? twin.cellB : twin.cellA);
      EXPECT_EQ(game.form.State.RightCount, 2u) << twin.questionA;
      EXPECT_EQ(game.form.State.WrongCount, 0u);
    }
  }
}

}  // namespace
}  // namespace zorvik::testing
