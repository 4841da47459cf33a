// Each child's copy for the teacher in the class folder: made whole, named
// after the child and the record, never half a file to a reader, and made
// again at the next chance when the folder was not there.

#include "class_copies/class_copier.h"

#include <gtest/gtest.h>

#include <atomic>
#include <sstream>
#include <thread>

#include "class_record/class_record.h"
#include "record/progress_record.h"
#include "record/sqlite_database.h"
#include "tests/progress/record_helpers.h"
#include "tests/support/temp_folder.h"

namespace zorvik::testing {
namespace {

namespace fs = std::filesystem;

// Writes answers into a record on the home side, lets ClassCopier copy them to the share side and
// reads the copies back as a teacher would. The copier works in the background, so a test calls
// waitUntilCopied before it looks at the share. answerCame marks that there is something new,
// copyIfAnswersCame starts a copy if one is due, and destroying the copier makes the last copy.
// idOf gives the part of a copy's name that tells records apart; it dereferences the id unchecked,
// so the record must have been written first.
class ClassCopies : public ::testing::Test {
 protected:
  std::unique_ptr<ProgressRecord> writer(const fs::path& file, const std::string& player) {
    return ProgressRecord::openForWriting(file, player, [](auto&) {});
  }
  std::string idOf(const fs::path& file) {
    return *ProgressRecord::openForReading(file, "")->recordId();
  }
  std::int64_t answersIn(const fs::path& copy, const std::string& player) {
    std::int64_t answers = 0;
    for (const FactSummary& fact : ProgressRecord::openForReading(copy, player)->facts()) {
      answers += fact.answers;
    }
    return answers;
  }
  TempFolder home;
  TempFolder share;
  fs::path record = home.path() / "progress.sqlite";
  std::ostringstream errors;
};

TEST_F(ClassCopies, EachChildsRecordIsCopiedAtStartAndAfterATableWithTheAnswersSince) {
  writer(record, "Anna")->add(answer(3, 4, 12, 900, At));
  writer(record, "Ben")->add(answer(5, 5, 25, 900, At));
  const fs::path annasCopy = share.path() / ("Anna-" + idOf(record) + ".sqlite");
  {
    ClassCopier copier(record, "Anna", share.path(), errors);
    copier.waitUntilCopied();
    EXPECT_EQ(answersIn(annasCopy, "Anna"), 1) << "the copy the folder lacked, at start";
    EXPECT_EQ(answersIn(annasCopy, "Ben"), 0) << "one child's record";

    // Goes straight into the record without telling the copier, so the next copyIfAnswersCame has
    // nothing to do and the copy stays at one answer.
    writer(record, "Anna")->add(answer(3, 5, 15, 900, At + 1));
    copier.copyIfAnswersCame();
    copier.waitUntilCopied();
    EXPECT_EQ(answersIn(annasCopy, "Anna"), 1) << "no answer came through the game";
    copier.answerCame();
    copier.copyIfAnswersCame();
    copier.waitUntilCopied();
    EXPECT_EQ(answersIn(annasCopy, "Anna"), 2);

    writer(record, "Anna")->add(answer(3, 6, 18, 900, At + 2));
    // No copyIfAnswersCame follows: the copier's destructor at the end of this block has to bring
    // the third answer over.
    copier.answerCame();
  }
  EXPECT_EQ(answersIn(annasCopy, "Anna"), 3) << "the last copy as the game closes";
  std::vector<std::string> inShare;
  for (const auto& entry : fs::directory_iterator(share.path())) {
    inShare.push_back(entry.path().filename().string());
  }
  EXPECT_EQ(inShare, std::vector<std::string>{annasCopy.filename().string()})
      << "nothing else is written there";
  EXPECT_EQ(errors.str(), "");
}

// The same child on two machines gives two files, read as one child.
TEST_F(ClassCopies, TwoMachinesNeverOverwriteEachOthersCopy) {
  // Holds the same child's name but an id of its own, which keeps the two file names apart.
  const fs::path otherMachine = home.path() / "other" / "progress.sqlite";
  writer(record, "Anna")->add(answer(3, 4, 12, 900, At));
  writer(otherMachine, "Anna")->add(answer(6, 7, 42, 900, At + 5));
  for (const fs::path& file : {record, otherMachine}) {
    ClassCopier copier(file, "Anna", share.path(), errors);
    copier.waitUntilCopied();
  }
  const ClassRecord classRecord = readClass(share.path());
  ASSERT_EQ(classRecord.children.size(), 1U);
  EXPECT_EQ(classRecord.children[0].answers(), 2);
  // Two files were read, yet there is one child with one answer from each.
  EXPECT_EQ(classRecord.recordsRead, 2U);
}

TEST_F(ClassCopies, AMissingFolderIsSaidOnceAndTheCopyIsMadeAtTheNextChance) {
  writer(record, "Anna")->add(answer(3, 4, 12, 900, At));
  const fs::path missing = share.path() / "unmounted";
  {
    ClassCopier copier(record, "Anna", missing, errors);
    copier.waitUntilCopied();
    writer(record, "Anna")->add(answer(3, 5, 15, 900, At + 1));
    copier.answerCame();
    copier.copyIfAnswersCame();
    copier.waitUntilCopied();
    const std::string said = errors.str();
    // Two copies have failed by now, at start and after the answer, but one line was written.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find(missing.string()), std::string::npos) << said;

    fs::create_directories(missing);
    // No answerCame since the failure: the copier itself has to remember that a copy is due.
    copier.copyIfAnswersCame();  // the failed copy is owed
    copier.waitUntilCopied();
    EXPECT_EQ(answersIn(missing / ("Anna-" + idOf(record) + ".sqlite"), "Anna"), 2);
  }
  // Empties the folder while the record stays the same, so the next copier must notice at start
  // that its copy is missing, without a new answer.
  fs::remove_all(missing);
  fs::create_directories(missing);
  ClassCopier nextStart(record, "Anna", missing, errors);
  nextStart.waitUntilCopied();
  EXPECT_EQ(answersIn(missing / ("Anna-" + idOf(record) + ".sqlite"), "Anna"), 2);
}

// A teacher's window reads the folder while the games write to it.
TEST_F(ClassCopies, AReaderNeverFindsHalfACopy) {
  auto game = writer(record, "Anna");
  for (int i = 0; i < 200; ++i) game->add(answer(2 + i % 8, 1 + i % 9, 0, 900, At + i));
  ClassCopier copier(record, "Anna", share.path(), errors);
  std::atomic<bool> writing = true;
  std::atomic<int> checked = 0;
  std::thread reader([&] {
    while (writing) {
      for (const auto& entry : fs::directory_iterator(share.path())) {
        if (entry.path().extension() != ".sqlite") continue;
        // Opens the file while the copier may be replacing it; a copy written in place would
        // sooner or later fail the integrity check.
        SqliteDatabase copy(entry.path(), SqliteDatabase::Access::Unchanging);
        EXPECT_EQ(copy.queryText("PRAGMA integrity_check"), "ok");
        ++checked;
      }
    }
  });
  for (int i = 0; i < 30; ++i) {
    game->add(answer(9, 9, 81, 900, At + 1000 + i));
    copier.answerCame();
    copier.copyIfAnswersCame();
    copier.waitUntilCopied();
  }
  // Has to come before join: the reader leaves its loop only when this turns false.
  writing = false;
  reader.join();
  // Without this the test would pass even if the reader never opened a copy.
  EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace zorvik::testing
