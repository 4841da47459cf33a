// The CSV for spreadsheets, and where the record lives.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <functional>
#include <sstream>

#include "exports/export_progress.h"
#include "exports/export_record.h"
#include "record/progress_record.h"
#include "record/record_location.h"
#include "tests/progress/record_helpers.h"
#include "tests/support/temp_folder.h"

namespace zorvik::testing {
namespace {

// Runs the CSV export and the record copy against a temporary record, with both output streams
// captured, and checks the exact rows, messages and return codes. Most tests go through exportTo,
// which fills in the fixture's file and streams; out and errors keep collecting across calls, so a
// test that exports repeatedly clears them in between. The failure tests also check that the old
// target survives and no extra file remains. The last test checks the record's path with a lookup
// function in place of the environment.
class Export : public ::testing::Test {
 protected:
  int exportTo(const std::string& target, const std::string& player = "") {
    return exportProgress(file, target, player, out, errors);
  }
  TempFolder folder;
  // Only a path at first: no record exists until a test writes one, and some tests depend on its
  // absence.
  std::filesystem::path file = folder.path() / "progress.sqlite";
  std::ostringstream out;
  std::ostringstream errors;
};

// Three zero counts, then two empty columns, since a fact without answers has neither a median
// time nor a last date.
std::string unaskedRow(int a, int b) {
  return std::to_string(a) + "," + std::to_string(b) + ",0,0,0,,,not_asked\n";
}

TEST_F(Export, WritesTheHeaderAndEveryFactInOrder) {
  {
    auto record = ProgressRecord::openForWriting(file, "", [](auto&) {});
    record->add(answer(2, 1, 2, 1500, At));
    // The 9 x 9 times are 4200, 2000 and 3000 ms, so the median is 3000. The second answer is a
    // retry, which counts as right but not as a first try; with one wrong and one right first try
    // the fact is still learning.
    record->add(answer(9, 9, 18, 4200, At + 61'000));
    record->add(answer(9, 9, 81, 2000, At + 62'000));
    // 63,999 ms after 15:00:00 is written as 15:01:03: the part of a second is cut off, not
    // rounded up.
    record->add(answer(9, 9, 81, 3000, At + 63'999));
  }
  ASSERT_EQ(exportTo("-"), 0);

  std::string expected =
      "factor_a,factor_b,answers,right,wrong,median_answer_ms,last_answered,state\n";
  expected += "2,1,1,1,0,1500,2026-12-14T15:00:00Z,right_so_far\n";
  for (int a = 2; a <= 9; ++a) {
    for (int b = 1; b <= 9; ++b) {
      // The two answered facts are skipped because their rows are added by hand, 2 x 1 before the
      // loop and 9 x 9 after it, which are the first and last places in the order.
      if ((a == 2 && b == 1) || (a == 9 && b == 9)) continue;
      expected += unaskedRow(a, b);
    }
  }
  // Wrong, the retry, then right at the next first try.
  expected += "9,9,3,2,1,3000,2026-12-14T15:01:03Z,learning\n";
  EXPECT_EQ(out.str(), expected);
  EXPECT_EQ(errors.str(), "");
}

TEST_F(Export, WithoutARecordEveryFactIsUnasked) {
  ASSERT_EQ(exportTo("-"), 0);
  const std::string csv = out.str();
  // One header line and 8 x 9 = 72 facts.
  EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 73);
  EXPECT_NE(out.str().find("\n" + unaskedRow(5, 5)), std::string::npos);
  // An export only reads, so it must not leave a new record behind.
  EXPECT_FALSE(std::filesystem::exists(file));
}

// An empty file is the record the game has only just begun.
TEST_F(Export, AnEmptyRecordFileIsARecordWithNoAnswersYet) {
  folder.write("progress.sqlite", {});
  ASSERT_EQ(exportTo("-"), 0) << errors.str();
  EXPECT_NE(out.str().find("\n" + unaskedRow(5, 5)), std::string::npos);
  EXPECT_EQ(errors.str(), "");
}

TEST_F(Export, ReplacesAFileForOnePlayer) {
  // The record is a temporary that is closed at the end of this statement, before the export opens
  // the file.
  ProgressRecord::openForWriting(file, "Anna", [](auto&) {})->add(answer(4, 4, 16, 900, At));
  // The new CSV is under 2,000 bytes, so overwriting these 9,000 without shortening the file would
  // leave a tail of x.
  const std::filesystem::path csv = folder.write("anna.csv", std::vector<std::uint8_t>(9000, 'x'));
  ASSERT_EQ(exportTo(csv.string(), "Anna"), 0);
  EXPECT_EQ(out.str(), "");
  ASSERT_EQ(exportTo("-", "Anna"), 0);
  EXPECT_EQ(readAll(csv), out.str()) << "the old file's longer tail is gone";
  EXPECT_NE(out.str().find("\n4,4,1,1,0,900,2026-12-14T15:00:00Z,right_so_far\n"),
            std::string::npos);
  out.str("");
  // The empty name is a player of its own and not a sum over everyone, so Anna's 4 x 4 is unasked
  // here.
  ASSERT_EQ(exportTo("-", ""), 0);
  EXPECT_NE(out.str().find("\n" + unaskedRow(4, 4)), std::string::npos);
}

// "Ana" for "Anna" is a slip a parent makes: the export is still written, as
// for a player who has not played yet, and one line names the players there.
// "Ana" is no slip: it is "Anna", whatever the case of its letters.
TEST_F(Export, AfterANameWithoutAnswersNamesThePlayersThatHaveThem) {
  const std::string nobodyElse =
      "zorvik: the record has no answers for the player 'Ana', nor for anyone else yet\n";
  // No record file exists yet, so the message can name nobody.
  ASSERT_EQ(exportTo("-", "Ana"), 0);
  EXPECT_EQ(errors.str(), nobodyElse);
  ProgressRecord::openForWriting(file, "Anna", [](auto&) {})->add(answer(4, 4, 16, 900, At));
  ProgressRecord::openForWriting(file, "", [](auto&) {})->add(answer(4, 4, 16, 900, At));

  const std::string namesThem =
      "zorvik: the record has no answers for the player 'Ana'; it has answers for the player "
      "without a name (no --player), 'Anna'\n";
  const std::filesystem::path copy = folder.path() / "Ana.sqlite";
  // The lambdas run only in the loop below, after errors has been cleared for their case. The
  // player field serves just to label a failure.
  const struct {
    std::string player;
    std::function<int()> exportIt;
    std::string said;
  } cases[] = {
      {"Ana", [&] { return exportTo("-", "Ana"); }, namesThem},
      {"Ana", [&] { return exportTo((folder.path() / "Ana.csv").string(), "Ana"); }, namesThem},
      {"Ana", [&] { return exportRecord(file, copy.string(), "Ana", errors); }, namesThem},
      {"Anna", [&] { return exportTo("-", "Anna"); }, ""},
      {"anna", [&] { return exportTo("-", "anna"); }, ""},
      {"Anna", [&] { return exportRecord(file, copy.string(), "Anna", errors); }, ""},
      {"", [&] { return exportTo("-", ""); }, ""},
  };
  for (const auto& c : cases) {
    errors.str("");
    EXPECT_EQ(c.exportIt(), 0) << c.player;
    EXPECT_EQ(errors.str(), c.said) << c.player;
  }
  // A copy into a folder goes under the record's spelling, one file for the child.
  const std::filesystem::path copies = folder.path() / "copies";
  std::filesystem::create_directory(copies);
  ASSERT_EQ(exportRecord(file, copies.string(), "ANNA", errors), 0);
  // The id belongs to the file and not to a player, so opening it for the empty name gives the
  // same one.
  const auto id = ProgressRecord::openForReading(file, "")->recordId();
  ASSERT_TRUE(id);
  EXPECT_TRUE(std::filesystem::exists(copies / ("Anna-" + *id + ".sqlite")));
}

TEST_F(Export, FailsWithOneLineWhenItCannotRead) {
  folder.write("progress.sqlite", std::vector<std::uint8_t>(3000, 0xAB));
  EXPECT_EQ(exportTo("-"), 1);
  // The record is read before anything is printed, so a failure leaves no header or partial table
  // in the output.
  EXPECT_EQ(out.str(), "");
  const std::string said = errors.str();
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_TRUE(std::filesystem::exists(file)) << "an export never moves a record";
}

TEST_F(Export, KeepsTheOldFileWhenTheRecordCannotBeRead) {
  folder.write("progress.sqlite", std::vector<std::uint8_t>(3000, 0xAB));
  const std::filesystem::path csv = folder.write("old.csv", {'o', 'l', 'd', '\n'});
  EXPECT_EQ(exportTo(csv.string()), 1);
  EXPECT_EQ(readAll(csv), "old\n");
  EXPECT_NE(errors.str().find("the progress record " + file.string() + " cannot be read: "),
            std::string::npos)
      << errors.str();
  EXPECT_EQ(filesBeside(csv), (std::vector<std::string>{"old.csv", "progress.sqlite"}));
}

// Lets this process write files of at most `bytes`, as a full disk stops a
// write halfway; a longer write fails instead of ending the process.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    // Only the soft limit is lowered. The hard limit stays as it was, so the destructor can raise
    // the soft one again without special rights.
    getrlimit(RLIMIT_FSIZE, &before_);
    rlimit limit = before_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
    // Going over the limit raises SIGXFSZ, which ends the process by default; once ignored, the
    // write fails with EFBIG, the "File too large" in the message expected below.
    signal(SIGXFSZ, SIG_IGN);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &before_);
    signal(SIGXFSZ, SIG_DFL);
  }
  // A copy would put the limit back a second time, perhaps while another object still needs it
  // lowered.
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit before_{};
};

TEST_F(Export, KeepsTheOldFileWhenTheNewOneCannotBeWrittenWhole) {
  const std::filesystem::path csv = folder.write("old.csv", {'o', 'l', 'd', '\n'});
  {
    // A hundred bytes hold the 74-byte header but not the 72 rows, so the write fails partway. The
    // block restores the limit before the files are checked.
    const FileSizeLimit diskFull(100);
    EXPECT_EQ(exportProgress(std::nullopt, csv.string(), "", out, errors), 1);
  }
  EXPECT_EQ(readAll(csv), "old\n");
  EXPECT_EQ(errors.str(),
            "zorvik: the progress cannot be written to " + csv.string() + ": File too large\n");
  EXPECT_EQ(filesBeside(csv), std::vector<std::string>{"old.csv"}) << "no half-written file left";
}

TEST_F(Export, SaysWhyATargetCannotBeWritten) {
  // The folder has a file in it, so the checks below can tell that a refused export left its
  // contents alone.
  const std::filesystem::path folderTarget = folder.write("taken/inside", {'x'}).parent_path();
  const struct {
    std::filesystem::path target;
    std::string reason;
  } cases[] = {
      {folder.path() / "no" / "such" / "folder.csv", "No such file or directory"},
      {folderTarget, "Is a directory"},
  };
  for (const auto& c : cases) {
    errors.str("");
    EXPECT_EQ(exportProgress(std::nullopt, c.target.string(), "", out, errors), 1);
    EXPECT_EQ(errors.str(), "zorvik: the progress cannot be written to " + c.target.string() +
                                ": " + c.reason + "\n");
  }
  EXPECT_EQ(readAll(folderTarget / "inside"), "x");
  // filesBeside looks in the folder that holds the target, so this also shows that the missing
  // folder "no" was not created.
  EXPECT_EQ(filesBeside(folderTarget), std::vector<std::string>{"taken"}) << "no new file left";
}

TEST(RecordLocation, IsTheGamesFolderOfTheDataHome) {
  // Builds a lookup that knows a single variable and gives nothing for any other name. It holds
  // its value by copy, because it is used after this call has returned.
  const auto only = [](std::optional<std::string> xdgDataHome) {
    return [=](const std::string& name) {
      return name == "XDG_DATA_HOME" ? xdgDataHome : std::nullopt;
    };
  };
  EXPECT_EQ(progressFilePath(only("/data")), std::filesystem::path("/data/zorvik/progress.sqlite"));
  // With neither XDG_DATA_HOME nor another variable to go by there is no path at all, rather than
  // a guessed one.
  EXPECT_EQ(progressFilePath(only(std::nullopt)), std::nullopt);
}

}  // namespace
}  // namespace zorvik::testing
