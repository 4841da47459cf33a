// Every judged answer is reported once, with the time since its question
// appeared, and reporting changes nothing the child sees.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/stage_tables.h"
#include "tests/support/game_fixture.h"

namespace zorvik::testing {
namespace {

// The rules' clock read off the virtual clock that drives the timers.
class VirtualTime : public GameClock {
 public:
  explicit VirtualTime(const VirtualClock& clock) : clock_(clock) {}
  std::int64_t milliseconds() const override { return clock_.now(); }

 private:
  const VirtualClock& clock_;
};

class AnswersKept : public AnswerLog {
 public:
  void record(const JudgedAnswer& answer) noexcept override { answers.push_back(answer); }
  std::vector<JudgedAnswer> answers;
};

class AnswerReport : public ::testing::Test {
 protected:
  void SetUp() override {
    game.files.addFullPack();
    game.form.reportAnswersTo(log, time);
    game.start();
  }
  Question asked() const {
    const std::string& shown = game.form.Panel[QuestionPanel].caption;
    return {shown[0] - '0', shown[4] - '0'};
  }
  GameFixture game;
  VirtualTime time{game.clock};
  AnswersKept log;
};

TEST_F(AnswerReport, RightAndWrongAnswersAreTimedFromTheQuestionsAppearing) {
  const Question first = asked();
  game.clock.advance(1500);
  game.answerWrong();
  game.clock.advance(700);
  game.answerRight();
  const Question second = asked();
  game.clock.advance(3000);
  game.answerRight();

  ASSERT_EQ(log.answers.size(), 3u);
  const JudgedAnswer& wrong = log.answers[0];
  EXPECT_EQ(wrong.stage, 1);
  EXPECT_EQ(wrong.factorA, first.factorA);
  EXPECT_EQ(wrong.factorB, first.factorB);
  EXPECT_NE(wrong.answer, first.factorA * first.factorB);
  EXPECT_FALSE(wrong.right);
  EXPECT_EQ(wrong.answerMs, 1500);

  // The question stays after a wrong answer, so the right one counts from
  // the same appearing.
  const JudgedAnswer& right = log.answers[1];
  EXPECT_EQ(right.factorA, first.factorA);
  EXPECT_EQ(right.answer, first.factorA * first.factorB);
  EXPECT_TRUE(right.right);
  EXPECT_EQ(right.answerMs, 2200);

  EXPECT_EQ(log.answers[2].factorA, second.factorA);
  EXPECT_EQ(log.answers[2].factorB, second.factorB);
  EXPECT_EQ(log.answers[2].answerMs, 3000);
}

TEST_F(AnswerReport, AClickDuringTheClosingBlinkIsNotAnAnswer) {
  game.playAttempt(0);
  ASSERT_EQ(log.answers.size(), 9u);
  game.startStage(2);
  game.clock.runUntilIdle();
  for (int i = 0; i < QuestionsPerTable; ++i) game.answerRight();
  // The last right answer's cell still blinks; a click on it is no answer.
  int blinking = 0;
  for (int cell = 1; cell <= QuestionsPerTable; ++cell) {
    if (game.form.xpButton[cell].captionColor == colors::JudgedRight &&
        game.form.xpButton[cell].clickable())
      blinking = cell;
  }
  ASSERT_NE(blinking, 0);
  game.click(blinking);
  EXPECT_EQ(log.answers.size(), 18u);
}

TEST_F(AnswerReport, ANewAttemptTimesItsFirstQuestionFromTheNextButton) {
  game.playAttempt(1);  // one mistake: the table is asked again
  ASSERT_EQ(log.answers.size(), 10u);
  game.clock.advance(20'000);  // the message waits a long time for Next
  game.pressNext();
  game.clock.advance(4000);  // the deal-in runs, then the child thinks
  game.answerRight();
  ASSERT_EQ(log.answers.size(), 11u);
  EXPECT_EQ(log.answers.back().answerMs, 4000);
}

TEST_F(AnswerReport, TheFinalReportsItsStageAndEveryAnswerOnTheFrame) {
  game.startStage(FinalStage);
  game.playAttempt(2);
  ASSERT_EQ(log.answers.size(), 2u + QuestionsInFinal);
  int right = 0;
  for (const JudgedAnswer& answer : log.answers) {
    EXPECT_EQ(answer.stage, FinalStage);
    EXPECT_EQ(answer.right, answer.answer == answer.factorA * answer.factorB);
    right += answer.right;
  }
  EXPECT_EQ(right, QuestionsInFinal);
}

// A table with one mistake: that fact once wrong and once right, the other
// eight once right each.
TEST_F(AnswerReport, ATableWithOneMistakeReportsEveryFactOfIt) {
  game.playAttempt(1);
  std::vector<int> right(10), wrong(10);
  for (const JudgedAnswer& answer : log.answers) {
    ASSERT_EQ(answer.factorA, 2);
    ++(answer.right ? right : wrong)[static_cast<std::size_t>(answer.factorB)];
  }
  for (int b = 1; b <= 9; ++b) EXPECT_EQ(right[static_cast<std::size_t>(b)], 1) << "2 x " << b;
  EXPECT_EQ(std::count(wrong.begin(), wrong.end(), 1), 1);
}

TEST(AnswerReportChangesNothing, AWholeGamePlaysTheSameWithAndWithoutIt) {
  GameFixture plain(7);
  plain.files.addFullPack();
  plain.playWholeGame();

  GameFixture reported(7);
  reported.files.addFullPack();
  VirtualTime time(reported.clock);
  AnswersKept log;
  reported.form.reportAnswersTo(log, time);
  reported.playWholeGame();

  EXPECT_EQ(reported.clock.picturesLoaded, plain.clock.picturesLoaded);
  EXPECT_EQ(reported.clock.soundsPlayed, plain.clock.soundsPlayed);
  EXPECT_EQ(reported.slideCaptions, plain.slideCaptions);
  EXPECT_EQ(reported.clock.now(), plain.clock.now());
  EXPECT_EQ(reported.form.phase(), plain.form.phase());
  // One wrong on the first table, then every question of every stage, the
  // table of 2 twice.
  EXPECT_EQ(log.answers.size(),
            1u + 2u * QuestionsPerTable + 7u * QuestionsPerTable + QuestionsInFinal);
}

}  // namespace
}  // namespace zorvik::testing
