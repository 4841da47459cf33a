// Where the game stands, moment by moment, through a table, its reveal, the
// next deal-in, a failed and a won final.

#include <gtest/gtest.h>

#include "tests/support/game_fixture.h"

namespace zorvik::testing {
namespace {

class PhaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game.files.addFullPack();
    game.start();
  }
  // Every answer of the attempt, the last one's blink left running.
  void answerAll() {
    for (int i = 1; i < game.questionsInAttempt(); ++i) {
      game.answerRight();
      game.clock.advance(700);
    }
    game.answerRight();
  }
  Phase phase() const { return game.form.phase(); }

  GameFixture game;
};

TEST_F(PhaseTest, APerfectTableRevealsItsPictureThenWaitsForNextWhichDealsIn) {
  EXPECT_EQ(phase(), Phase::Answering);
  answerAll();
  EXPECT_EQ(phase(), Phase::LastBlink);
  game.clock.advance(600);  // the blink's fifth tick decides
  EXPECT_EQ(phase(), Phase::Reveal);
  game.clock.runUntilIdle();
  EXPECT_EQ(phase(), Phase::WaitingForNext);
  game.pressNext();
  EXPECT_EQ(phase(), Phase::DealIn);
  game.clock.runUntilIdle();
  EXPECT_EQ(phase(), Phase::Answering);
}

TEST_F(PhaseTest, MistakesSkipTheRevealAndTheMessageWaits) {
  game.answerWrong();
  answerAll();
  game.clock.advance(600);
  EXPECT_EQ(phase(), Phase::WaitingForNext);
}

TEST_F(PhaseTest, AWonFinalShowsItsSlidesThenTheBanner) {
  game.startStage(FinalStage);
  game.clock.runUntilIdle();
  game.answerWrong();
  answerAll();
  game.clock.runUntilIdle();
  EXPECT_EQ(phase(), Phase::WaitingForNext) << "a final with a mistake is played again";
  game.pressNext();
  game.clock.runUntilIdle();
  answerAll();
  game.clock.advance(600);
  EXPECT_EQ(phase(), Phase::Slideshow);
  game.clock.runUntilIdle();
  EXPECT_EQ(phase(), Phase::Victory);
}

}  // namespace
}  // namespace zorvik::testing
