// The rules' answers written to a real record by the recorder's own thread;
// when the record cannot be written, one line says so and play goes on.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "exports/export_progress.h"
#include "learning/practice_round.h"
#include "record/answer_recorder.h"
#include "record/record_practice_rounds.h"
#include "record/steady_game_clock.h"
#include "tests/progress/record_helpers.h"
#include "tests/support/game_fixture.h"
#include "tests/support/temp_folder.h"

namespace zorvik::testing {
namespace {

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

bool asks(const std::array<Question, 9>& round, int a, int b) {
  return std::any_of(round.begin(), round.end(),
                     [&](const Question& fact) { return fact.factorA == a && fact.factorB == b; });
}

std::string shown(const std::array<Question, 9>& round) {
  std::string facts;
  for (const Question& fact : round) {
    facts += std::to_string(fact.factorA) + "x" + std::to_string(fact.factorB) + " ";
  }
  return facts;
}

class Recorder : public ::testing::Test {
 protected:
  void playATableWithOneMistake(AnswerRecorder& recorder) {
    GameFixture game;
    game.files.addFullPack();
    game.form.reportAnswersTo(recorder, clock);
    game.start();
    game.playAttempt(1);
    EXPECT_EQ(game.form.phase(), Phase::WaitingForNext);
  }
  TempFolder folder;
  std::filesystem::path file = folder.path() / "zorvik" / "progress.sqlite";
  SteadyGameClock clock;
  std::ostringstream errors;
};

// A table played with a mistake, then practice: the missed fact comes in the
// first round, and the round's answers count in the export.
TEST_F(Recorder, PracticeFromTheRecordAsksTheMissedFactFirstAndIsCounted) {
  AnswerRecorder recorder(file, "", errors);
  playATableWithOneMistake(recorder);
  recorder.waitUntilWritten();
  const FactReview missed =
      factsNeedingPractice(ProgressRecord::openForReading(file, "")->reviews(), 0,
                           DefaultTimeLimitMs, 1)
          .at(0);

  RecordPracticeRounds rounds(file, "", recorder);
  rounds.waitUntilChosen();
  GameFixture game;
  game.files.addFullPack();
  game.form.reportAnswersTo(recorder, clock);
  game.start();
  game.clock.event([&] { game.form.startPractice(rounds); });
  bool missedAsked = false;
  for (int cell = 1; cell <= 9; ++cell) {
    missedAsked |=
        game.form.xpButton[cell].caption == std::to_string(missed.factorA * missed.factorB);
  }
  EXPECT_TRUE(missedAsked);
  game.playAttempt();
  recorder.waitUntilWritten();

  std::int64_t answers = 0;
  for (const FactSummary& fact : ProgressRecord::openForReading(file, "")->facts()) {
    answers += fact.answers;
  }
  EXPECT_EQ(answers, 10 + 9);
  EXPECT_EQ(game.form.State.Stage, 1);
}

// The coming round is chosen after every answer written and given at once:
// while another copy of the game holds the record, the answer given meanwhile
// waits to be written, and the round does not wait for it.
TEST_F(Recorder, APracticeRoundFollowsTheAnswersWrittenAndNeverWaitsForTheDisk) {
  AnswerRecorder recorder(file, "", errors);
  RecordPracticeRounds rounds(file, "", recorder);
  recorder.record({PracticeStage, 7, 8, 54, false, 900});
  rounds.waitUntilChosen();
  const std::array<Question, 9> afterTheFirstAnswer = rounds.nextRound();
  EXPECT_TRUE(asks(afterTheFirstAnswer, 7, 8)) << shown(afterTheFirstAnswer);
  {
    SqliteDatabase otherCopy(file, SqliteDatabase::Access::ReadWrite);
    otherCopy.execute("BEGIN EXCLUSIVE");
    recorder.record({PracticeStage, 9, 6, 56, false, 900});
    EXPECT_EQ(shown(rounds.nextRound()), shown(afterTheFirstAnswer));
    otherCopy.execute("COMMIT");
  }
  // The held answer was written once the other copy let go, not given up
  // (after two seconds of waiting) while the round was being given.
  rounds.waitUntilChosen();
  EXPECT_EQ(errors.str(), "");
  const std::array<Question, 9> afterTheHeldAnswer = rounds.nextRound();
  EXPECT_TRUE(asks(afterTheHeldAnswer, 9, 6)) << shown(afterTheHeldAnswer);
}

// A record that cannot be read is taken as one with no answers: practice
// starts at the table of 2.
TEST_F(Recorder, PracticeFromARecordThatCannotBeReadStartsAtTheTableOfTwo) {
  folder.write("zorvik/progress.sqlite", std::vector<std::uint8_t>(4096, 0xAB));
  AnswerRecorder recorder(file, "", errors);
  RecordPracticeRounds rounds(file, "", recorder);
  rounds.waitUntilChosen();
  EXPECT_EQ(shown(rounds.nextRound()), "2x1 2x2 2x3 2x4 2x5 2x6 2x7 2x8 2x9 ");
}

// After a table of 2 with one mistake, the export shows that fact once wrong
// and once right, the other eight once right each.
TEST_F(Recorder, ATablePlayedWithOneMistakeIsInTheExport) {
  {
    AnswerRecorder recorder(file, "", errors);
    playATableWithOneMistake(recorder);
  }
  std::ostringstream csv;
  ASSERT_EQ(exportProgress(file, "-", "", csv, errors), 0);
  const std::vector<std::string> lines = linesOf(csv.str());
  ASSERT_EQ(lines.size(), 73u);
  int onceWrong = 0;
  for (int b = 1; b <= 9; ++b) {
    const std::string& row = lines[static_cast<std::size_t>(b)];
    const std::string prefix = "2," + std::to_string(b) + ",";
    ASSERT_TRUE(row.starts_with(prefix)) << row;
    if (row.starts_with(prefix + "2,1,1,")) {
      ++onceWrong;
      EXPECT_TRUE(row.ends_with("Z,learning")) << row;
    } else {
      EXPECT_TRUE(row.starts_with(prefix + "1,1,0,")) << row;
      EXPECT_TRUE(row.ends_with("Z,right_so_far")) << row;
    }
  }
  EXPECT_EQ(onceWrong, 1);
  EXPECT_EQ(lines[10], "3,1,0,0,0,,,not_asked");
  EXPECT_EQ(errors.str(), "");
}

TEST_F(Recorder, WritesEveryAnswerStillWaitingBeforeItGoes) {
  {
    AnswerRecorder recorder(file, "", errors);
    for (int i = 0; i < 30; ++i) recorder.record({1, 3, 3, 9, true, 800});
  }
  EXPECT_EQ(fact(ProgressRecord::openForReading(file, "")->facts(), 3, 3).answers, 30);
}

struct Unwritable {
  const char* name;
  std::function<std::optional<std::filesystem::path>(const TempFolder&)> place;
  const char* says;
};

class RecordNotWritable : public Recorder, public ::testing::WithParamInterface<Unwritable> {};

TEST_P(RecordNotWritable, PlayGoesOnWithOneLine) {
  AnswerRecorder recorder(GetParam().place(folder), "", errors);
  playATableWithOneMistake(recorder);
  recorder.waitUntilWritten();
  const std::vector<std::string> lines = linesOf(errors.str());
  ASSERT_EQ(lines.size(), 1u) << errors.str();
  EXPECT_TRUE(lines[0].starts_with("zorvik: ")) << lines[0];
  EXPECT_NE(lines[0].find(GetParam().says), std::string::npos) << lines[0];
  EXPECT_TRUE(lines[0].ends_with("; play goes on")) << lines[0];
}

INSTANTIATE_TEST_SUITE_P(
    Places, RecordNotWritable,
    ::testing::Values(Unwritable{"NoDataFolderAtAll",
                                 [](const TempFolder&) { return std::nullopt; },
                                 "neither XDG_DATA_HOME nor HOME"},
                      // A file where the folder should be stops even root.
                      Unwritable{"FolderCannotBeMade",
                                 [](const TempFolder& folder) {
                                   folder.write("zorvik", {'x'});
                                   return folder.path() / "zorvik" / "progress.sqlite";
                                 },
                                 "cannot be written"}),
    [](const auto& info) { return std::string(info.param.name); });

// Another copy that holds the record past the busy timeout costs the answers
// of that time and one line; the next answer after it is recorded again.
TEST_F(Recorder, ARecordLockedByAnotherCopyCostsOnlyTheAnswersMeanwhile) {
  ProgressRecord::openForWriting(file, "", [](auto&) {});
  AnswerRecorder recorder(file, "", errors);
  recorder.record({1, 2, 2, 4, true, 500});
  recorder.waitUntilWritten();
  {
    SqliteDatabase otherCopy(file, SqliteDatabase::Access::ReadWrite);
    otherCopy.execute("BEGIN EXCLUSIVE");
    recorder.record({1, 2, 3, 6, true, 500});
    recorder.waitUntilWritten();
    otherCopy.execute("COMMIT");
  }
  recorder.record({1, 2, 4, 8, true, 500});
  recorder.waitUntilWritten();
  EXPECT_EQ(linesOf(errors.str()).size(), 1u) << errors.str();
  const std::vector<FactSummary> facts = ProgressRecord::openForReading(file, "")->facts();
  EXPECT_EQ(fact(facts, 2, 2).answers, 1);
  EXPECT_EQ(fact(facts, 2, 3).answers, 0);
  EXPECT_EQ(fact(facts, 2, 4).answers, 1);
}

}  // namespace
}  // namespace zorvik::testing
