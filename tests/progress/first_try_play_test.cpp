// A table played as a child who misses one fact at the first try each time,
// then finds it at once, written through the recorder and exported.

#include <gtest/gtest.h>

#include <sstream>

#include "exports/export_progress.h"
#include "record/answer_recorder.h"
#include "record/steady_game_clock.h"
#include "tests/support/game_fixture.h"
#include "tests/support/temp_folder.h"

namespace zorvik::testing {
namespace {

constexpr long BlinkWaitMs = 700;

TEST(FirstTries, AFactMissedAtEachFirstTryStaysLearningAndTheRestAreKnown) {
  TempFolder folder;
  const std::filesystem::path file = folder.path() / "progress.sqlite";
  std::ostringstream errors;
  int missed = 0;
  {
    AnswerRecorder recorder(file, "", errors);
    SteadyGameClock clock;
    // A question order in which the missed fact does not come last the second
    // time, when its cell is the only one left to click.
    GameFixture game(2);
    game.files.addFullPack();
    game.form.reportAnswersTo(recorder, clock);
    game.start();
    game.clock.runUntilIdle();
    missed = game.askedProduct();
    game.playAttempt(1);
    ASSERT_EQ(game.form.phase(), Phase::WaitingForNext);
    game.pressNext();  // Return: the table again
    game.clock.runUntilIdle();
    for (int i = 0; i < game.questionsInAttempt(); ++i) {
      if (game.askedProduct() == missed) game.answerWrong();
      game.answerRight();
      game.clock.advance(BlinkWaitMs);
    }
  }
  std::ostringstream csv;
  ASSERT_EQ(exportProgress(file, "-", "", csv, errors), 0) << errors.str();
  std::istringstream rows(csv.str());
  std::string row;
  std::getline(rows, row);
  for (int b = 1; b <= 9; ++b) {
    ASSERT_TRUE(std::getline(rows, row));
    SCOPED_TRACE(row);
    if (2 * b == missed) {
      EXPECT_TRUE(row.starts_with("2," + std::to_string(b) + ",4,2,2,"));
      EXPECT_TRUE(row.ends_with(",learning"));
    } else {
      EXPECT_TRUE(row.starts_with("2," + std::to_string(b) + ",2,2,0,"));
      EXPECT_TRUE(row.ends_with(",known"));
    }
  }
  EXPECT_EQ(errors.str(), "");
}

}  // namespace
}  // namespace zorvik::testing
