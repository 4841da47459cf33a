// The rules' answers written to a real record by the recorder's own thread;
// when the record cannot be written, one line says so and play goes on.

#include <gtest/gtest.h>

#include <sstream>

#include "progress/answer_recorder.h"
#include "progress/export_progress.h"
#include "progress/practice_round.h"
#include "progress/record_practice_rounds.h"
#include "progress/steady_game_clock.h"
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
