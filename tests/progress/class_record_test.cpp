// A teacher's class folder: records taken along from the children's
// machines, read strictly read-only, merged by child and exported as CSV.

#include "class_record/class_record.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sstream>
#include <stop_token>
#include <string>

#include "exports/class_csv.h"
#include "exports/copy_file_name.h"
#include "exports/csv_field.h"
#include "exports/export_class.h"
#include "exports/export_progress.h"
#include "exports/export_record.h"
#include "exports/progress_csv.h"
#include "record/progress_record.h"
#include "record/record_id.h"
#include "record/record_queries.h"
#include "record/sqlite_database.h"
#include "tests/progress/record_helpers.h"
#include "tests/support/temp_folder.h"

namespace zorvik::testing {
namespace {

namespace fs = std::filesystem;

// Builds small records on disk, carries copies of them into a folder with exportRecord(), and
// checks what readClass() and exportClass() make of that folder. The expected rows mostly come
// from exporting the child's own record, so the class and the single record are held to the same
// result. Output and errors go to string streams, with "-" as the target that selects the given
// stream. A record stays open as long as the pointer returned here lives; most calls add one
// answer and drop it at once. Later tests cover the CSV fields, copies of one record and the names
// of those copies.
std::unique_ptr<ProgressRecord> recordOf(const fs::path& file, const std::string& player) {
  return ProgressRecord::openForWriting(file, player, [](auto&) {});
}

// Every file under the folder with its bytes.
std::map<std::string, std::string> contentsOf(const fs::path& folder) {
  // Keyed by path, so two snapshots compare equal whatever order the directory is walked in, and a
  // file added or lost counts as a difference too.
  std::map<std::string, std::string> contents;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) contents[entry.path().string()] = readAll(entry.path());
  }
  return contents;
}

// The rows of one player in the class CSV, without the player's column, under
// the record's own header.
std::string rowsOf(const std::string& classCsv, const std::string& player) {
  std::istringstream lines(classCsv);
  std::string line;
  // The class header is read and dropped, because it has the extra player column; the record's own
  // header takes its place so that the result can be compared whole with ownExport().
  std::getline(lines, line);
  std::string rows = std::string(FactCsvColumns) + '\n';
  while (std::getline(lines, line)) {
    // The comma keeps "Ann" from matching Anna's rows. "Anna,7,8,2,..." becomes "7,8,2,...". A
    // name that the CSV puts in quotes would not be found this way.
    if (line.starts_with(player + ",")) rows += line.substr(player.size() + 1) + '\n';
  }
  return rows;
}

// The machines' records live in `home` and the teacher's copies in `classroom`, two separate
// folders, so reading the class cannot come across the originals.
class ClassFolder : public ::testing::Test {
 protected:
  std::string ownExport(const fs::path& record, const std::string& player) {
    // Its own error stream, so that messages from here do not mix with the fixture's, which tests
    // compare word for word.
    std::ostringstream csv, errors;
    EXPECT_EQ(exportProgress(record, "-", player, csv, errors), 0) << errors.str();
    return csv.str();
  }
  TempFolder home;
  TempFolder classroom;
  std::ostringstream out;
  std::ostringstream errors;
};

TEST_F(ClassFolder, ATeachersFolderGivesEachChildsOwnRowsAndLeavesEveryFileAsItWas) {
  // Anna's machine: she played there, then her copy was taken along twice,
  // the second time after one more answer.
  const fs::path annaHome = home.path() / "anna" / "progress.sqlite";
  // Kept open through both exports, so the copies are taken while the record is in use.
  auto anna = recordOf(annaHome, "Anna");
  anna->add(answer(7, 8, 56, 2100, At));
  anna->add(answer(7, 8, 54, 4000, At + 5'000));
  anna->add(answer(3, 3, 9, 900, At + 9'000));
  ASSERT_EQ(
      exportRecord(annaHome, (classroom.path() / "anna-monday.sqlite").string(), "Anna", errors),
      0);
  // A day later in milliseconds. Monday's copy has three answers and Tuesday's has the same three
  // and this one: merged they must give four, not seven.
  anna->add(answer(9, 9, 81, 1700, At + 86'400'000));
  ASSERT_EQ(
      exportRecord(annaHome, (classroom.path() / "anna-tuesday.sqlite").string(), "Anna", errors),
      0);
  // Ben and Dina share one machine; the whole record is taken along.
  const fs::path sharedHome = home.path() / "shared" / "progress.sqlite";
  recordOf(sharedHome, "Ben")->add(answer(6, 7, 42, 3000, At));
  recordOf(sharedHome, "Dina")->add(answer(2, 5, 11, 5000, At));
  // An empty player name copies everyone in the record, so one file brings two children.
  ASSERT_EQ(exportRecord(sharedHome, (classroom.path() / "room-b.sqlite").string(), "", errors), 0);
  // Oleg's machine knows no names: its record is copied into a folder of its own.
  const fs::path olegHome = home.path() / "oleg" / "progress.sqlite";
  // Answers without a name are listed under the file's path inside the class folder, without its
  // extension: "pc-oleg/progress".
  recordOf(olegHome, "")->add(answer(4, 4, 16, 1200, At));
  fs::create_directories(classroom.path() / "pc-oleg");
  ASSERT_EQ(exportRecord(olegHome, (classroom.path() / "pc-oleg" / "progress.sqlite").string(), "",
                         errors),
            0);
  ASSERT_EQ(errors.str(), "");
  classroom.write("damaged.sqlite", std::vector<std::uint8_t>(4096, 0xAB));
  classroom.write("notes.txt", {'h', 'i', '\n'});
  // Two folders down, while Oleg's is one. It is neither read nor reported, so the search stops
  // after the first level of folders.
  classroom.write("deep/er/hidden.sqlite", std::vector<std::uint8_t>(10, 0));
  // Taken after the last file is laid and before the class is read, so any difference later comes
  // from the reading.
  const auto before = contentsOf(classroom.path());

  ASSERT_EQ(exportClass(classroom.path(), "-", out, errors), 0);

  const std::string csv = out.str();
  EXPECT_TRUE(csv.starts_with(
      "player,factor_a,factor_b,answers,right,wrong,median_answer_ms,last_answered,state\n"));
  EXPECT_EQ(rowsOf(csv, "Anna"), ownExport(annaHome, "Anna")) << "each answer counted once";
  EXPECT_EQ(rowsOf(csv, "Ben"), ownExport(sharedHome, "Ben"));
  EXPECT_EQ(rowsOf(csv, "Dina"), ownExport(sharedHome, "Dina"));
  EXPECT_EQ(rowsOf(csv, "pc-oleg/progress"), ownExport(olegHome, ""));
  // One header line, then a row for every fact of each of the four players, including facts that
  // were not asked.
  EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 1 + 4 * FactCount);
  // The damaged file is reported without failing the export. The text file gets no message, as it
  // is not taken for a record.
  EXPECT_EQ(errors.str(), "zorvik: " + (classroom.path() / "damaged.sqlite").string() +
                              " cannot be read: file is not a database\n");
  EXPECT_EQ(contentsOf(classroom.path()), before) << "not a byte changed, nothing left beside";
}

// Five databases and an empty file are laid out; three are read and three are refused, each with
// its own reason.
TEST_F(ClassFolder, AFileThatIsNoRecordOfThisVersionIsNamedWithTheReason) {
  recordOf(classroom.path() / "anna.sqlite", "Anna")->add(answer(2, 2, 4, 800, At));
  {
    // Both databases live in this block so that they are closed before the folder is read.
    SqliteDatabase newer(classroom.path() / "newer.sqlite",
                         SqliteDatabase::Access::ReadWriteCreate);
    // One above the version this program writes, whatever that is, so the case still holds after
    // the schema changes.
    newer.execute(("CREATE TABLE answers(x); PRAGMA user_version = " +
                   std::to_string(ProgressRecord::SchemaVersion + 1))
                      .c_str());
    SqliteDatabase foreign(classroom.path() / "photos.sqlite",
                           SqliteDatabase::Access::ReadWriteCreate);
    foreign.execute("CREATE TABLE photos(x)");
  }
  // A record the game had only just begun: read, with no answers yet.
  classroom.write("empty.sqlite", {});
  // The answers still in a -wal beside a file would be left out.
  recordOf(classroom.path() / "ben.sqlite", "Ben")->add(answer(3, 3, 9, 800, At));
  // The same content as ben.sqlite, which is read without complaint; what lies beside the file is
  // the sole difference.
  fs::copy_file(classroom.path() / "ben.sqlite", classroom.path() / "ben-live.sqlite");
  classroom.write("ben-live.sqlite-wal", std::vector<std::uint8_t>(100, 1));

  const ClassRecord record = readClass(classroom.path());

  ASSERT_EQ(record.children.size(), 2U);
  EXPECT_EQ(record.children[0].name, "Anna");
  // anna, ben and empty. The empty file counts as read but brings no child, hence two children
  // from three records.
  EXPECT_EQ(record.recordsRead, 3U);
  std::vector<std::string> unread;
  for (const UnreadFile& file : record.unread) {
    unread.push_back(file.file.filename().string() + ": " + file.reason);
  }
  // Compared as a list, so the order matters too: the refused files come in the order of their
  // names.
  EXPECT_EQ(unread,
            (std::vector<std::string>{
                "ben-live.sqlite: answers of this record are still in its -wal file beside it, "
                "which a copy does not carry; take a proper copy on the child's machine with "
                "zorvik --export-record",
                "newer.sqlite: the record was written by a newer version of the game (version " +
                    std::to_string(ProgressRecord::SchemaVersion + 1) + ")",
                "photos.sqlite: the file holds a database that is not a progress record"}));
}

// A fact answered wrong, then right two seconds later, on three days is
// learning; one right at the first try on three days is mastered: in the
// class's export as in the record's own, from a record of the first schema.
TEST_F(ClassFolder, JudgesEveryFactAsTheChildsOwnRecordDoes) {
  const fs::path copy = classroom.path() / "anna.sqlite";
  {
    SqliteDatabase db(copy, SqliteDatabase::Access::ReadWriteCreate);
    db.execute(record_queries::CreateSchemaVersion1);
    // The version number is what marks the file as one of the first schema; creating the tables
    // does not set it.
    db.execute("PRAGMA user_version = 1");
    for (int day = 0; day < 3; ++day) {
      // The days are 86,400,000 ms apart. The retry of 4×6 and the answer to 4×7 share one moment,
      // two seconds after the wrong answer, so the merge has to tell them apart by more than their
      // time.
      const std::string at = std::to_string(At + day * 86'400'000LL);
      const std::string later = std::to_string(At + day * 86'400'000LL + 2000);
      db.execute(("INSERT INTO answers VALUES (NULL, 'Anna', " + at + ", 3, 4, 6, 23, 0, 3000);" +
                  "INSERT INTO answers VALUES (NULL, 'Anna', " + later +
                  ", 3, 4, 6, 24, 1, 5000);" + "INSERT INTO answers VALUES (NULL, 'Anna', " +
                  later + ", 3, 4, 7, 28, 1, 2000);")
                     .c_str());
    }
    // This schema keeps totals next to the answers, so they are worked out from the rows just
    // inserted. For 4×6 that gives 6 answers and 3 right, with the third count held at 5.
    db.execute(
        "INSERT INTO fact_totals SELECT player, factor_a, factor_b, count(*), sum(is_right), "
        "max(answered_at), min(count(*), 5), 0 FROM answers GROUP BY player, factor_a, factor_b");
  }
  ASSERT_EQ(exportClass(classroom.path(), "-", out, errors), 0) << errors.str();
  const std::string rows = rowsOf(out.str(), "Anna");
  // 4×6 has six answers, three right and three wrong. The times are 3000 ms and 5000 ms, three of
  // each, so the two in the middle average to 4000.
  EXPECT_NE(rows.find("\n4,6,6,3,3,4000,"), std::string::npos) << rows;
  // The start of the next row is part of the search, which ties the state to its fact: the row
  // just before 4×7 is 4×6.
  EXPECT_NE(rows.find("Z,learning\n4,7,"), std::string::npos) << rows;
  EXPECT_NE(rows.find("Z,mastered\n4,8,"), std::string::npos) << rows;
  EXPECT_EQ(rows, ownExport(copy, "Anna"));
}

// A folder with nothing readable and a folder that does not exist both return 1, unlike one
// damaged file among good ones.
TEST_F(ClassFolder, FailsWhenNoRecordCanBeRead) {
  classroom.write("damaged.sqlite", std::vector<std::uint8_t>(4096, 0xAB));
  EXPECT_EQ(exportClass(classroom.path(), "-", out, errors), 1);
  EXPECT_EQ(exportClass(classroom.path() / "missing", "-", out, errors), 1);
  // Not even the header is written when there is nothing to export.
  EXPECT_EQ(out.str(), "");
  const std::string said = errors.str();
  // Both calls write to the same stream, so three is their total.
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 3) << said;
}

// A teacher who closes the window does not wait for the rest of the folder:
// told to stop, the reading ends after the file it is on.
TEST_F(ClassFolder, StopsAfterTheFileItIsOnWhenToldTo) {
  for (const std::string name : {"Anna", "Ben", "Carl"}) {
    recordOf(classroom.path() / (name + ".sqlite"), name)->add(answer(2, 2, 4, 800, At));
  }
  std::stop_source stop;
  std::vector<std::size_t> reported;
  // The report comes after a file has been read, so a stop requested from inside it still keeps
  // that file's child. Anna's file comes first by name; Ben's and Carl's are not opened.
  const ClassRecord record = readClass(
      classroom.path(),
      [&](std::size_t done, std::size_t) {
        reported.push_back(done);
        stop.request_stop();
      },
      stop.get_token());

  // A second report would mean that another file was read after the request.
  EXPECT_EQ(reported, std::vector<std::size_t>{1});
  ASSERT_EQ(record.children.size(), 1U);
  EXPECT_EQ(record.children[0].name, "Anna");
}

TEST(ClassChildren, AnAnswerInTwoFilesCountsOnceAndTheSameMomentsOtherAnswersStay) {
  TempFolder classroom;
  // Both files get the same two answers, a right one and a wrong one to the same fact at the same
  // moment. The time alone therefore cannot decide what is a duplicate.
  for (const std::string file : {"a.sqlite", "b.sqlite"}) {
    auto record = recordOf(classroom.path() / file, "Anna");
    record->add(answer(3, 4, 12, 1000, At));
    record->add(answer(3, 4, 13, 3000, At));
  }
  recordOf(classroom.path() / "b.sqlite", "Anna")->add(answer(3, 4, 12, 2000, At + 1));

  const ClassRecord record = readClass(classroom.path());

  ASSERT_EQ(record.children.size(), 1U);
  const FactSummary& facts = fact(record.children[0].facts, 3, 4);
  // The files hold 2 + 3 = 5 answers, and the two they share count once, which leaves 3. The right
  // ones are the 12 at `At` and the 12 a millisecond later.
  EXPECT_EQ(facts.answers, 3);
  EXPECT_EQ(facts.right, 2);
  // The middle one of 1000, 2000 and 3000 ms.
  EXPECT_EQ(facts.medianAnswerMs, 2000);
  EXPECT_EQ(facts.lastAnsweredMs, At + 1);
  // Right, then wrong, then the retry: two first tries.
  EXPECT_EQ(record.children[0].reviews[factIndex(3, 4)].tries, 2);
}

TEST(ClassCsv, QuotesANameThatWouldSplitItsRow) {
  const std::vector<ClassChild> children = {{"Anna, \"Ann\"", unaskedFacts(), unaskedReviews()}};
  const std::string csv = classCsv(children);
  // The line break in front shows that the quoted name begins the row. The first fact is 2×1; with
  // no answers its counts are zero, and its median and last time are empty, not zero.
  EXPECT_NE(csv.find("\n\"Anna, \"\"Ann\"\"\",2,1,0,0,0,,,not_asked\n"), std::string::npos) << csv;
}

// Names come from people: one a spreadsheet would run as a formula is shown
// as the text it is, and quoting stays as it was.
TEST(CsvField, AFormulaIsWrittenAsTextAndQuotingStays) {
  // The apostrophe is added first and the quoting follows, so in a quoted field it stands inside
  // the quotes. A leading tab needs the apostrophe alone, a carriage return needs both, and a name
  // that already starts with an apostrophe gets no second one.
  const struct {
    const char* name;
    const char* field;
  } cases[] = {
      {"Anna", "Anna"},
      {"=HYPERLINK(\"http://x\",\"Anna\")", "\"'=HYPERLINK(\"\"http://x\"\",\"\"Anna\"\")\""},
      {"=1+2", "'=1+2"},
      {"+380501234567", "'+380501234567"},
      {"-Anna", "'-Anna"},
      {"@SUM(A1)", "'@SUM(A1)"},
      {"\tAnna", "'\tAnna"},
      {"\rAnna", "\"'\rAnna\""},
      {"Anna-Maria", "Anna-Maria"},  // only the first character runs a formula
      {"Anna=Maria", "Anna=Maria"},
      {"'Anna", "'Anna"},
      {"Anna, \"Ann\"", "\"Anna, \"\"Ann\"\"\""},
      {"", ""},
  };
  for (const auto& c : cases) {
    // Adds the name to the message of a failing check, as the loop would not otherwise tell which
    // case it was.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(csvField(c.name), c.field);
  }
  // The same rule seen through a whole class row. This name has no comma, double quote or line
  // break, so it gets the apostrophe without quotes.
  const std::string csv = classCsv({{"=cmd|' /C calc'!A0", unaskedFacts(), unaskedReviews()}});
  EXPECT_NE(csv.find("\n'=cmd|' /C calc'!A0,2,1,"), std::string::npos) << csv;
}

TEST(RecordCopy, HoldsOnePlayerOrTheWholeRecordAndNotWhatIsStillBeingWritten) {
  TempFolder folder;
  const fs::path file = folder.path() / "progress.sqlite";
  recordOf(file, "Anna")->add(answer(5, 6, 30, 1500, At));
  recordOf(file, "Ben")->add(answer(8, 8, 64, 2500, At));
  // Another copy of the game is in the middle of writing an answer.
  SqliteDatabase writer(file, SqliteDatabase::Access::ReadWrite);
  // BEGIN IMMEDIATE takes SQLite's write lock at once, and the row for 1×2 stays uncommitted. Both
  // copies must succeed while the lock is held and must leave that row out.
  writer.execute(
      "BEGIN IMMEDIATE; INSERT INTO answers VALUES (NULL, 'Anna', 0, 1, 2, 2, 4, 1, 100)");

  std::ostringstream errors;
  const fs::path annaOnly = folder.path() / "usb" / "anna.sqlite";
  // The folder has to exist first: exportRecord() fails when the target's folder is missing.
  fs::create_directories(annaOnly.parent_path());
  ASSERT_EQ(exportRecord(file, annaOnly.string(), "Anna", errors), 0) << errors.str();
  const fs::path whole = folder.path() / "usb" / "whole.sqlite";
  ASSERT_EQ(exportRecord(file, whole.string(), "", errors), 0) << errors.str();
  // Ends the open write before the original is read for comparison, so that it holds the committed
  // answers alone.
  writer.execute("ROLLBACK");

  // Turns a player's facts, reviews and time limit into CSV text, so one comparison covers them
  // all and a failure prints readable rows.
  const auto factsIn = [](const fs::path& record, const std::string& player) {
    const auto read = ProgressRecord::openForReading(record, player);
    return progressCsv(read->facts(), read->reviews(), read->timeLimitMs());
  };
  EXPECT_EQ(factsIn(annaOnly, "Anna"), factsIn(file, "Anna"));
  // A player the copy does not hold reads as one who was not asked anything, not as an error.
  EXPECT_EQ(factsIn(annaOnly, "Ben"), progressCsv(unaskedFacts(), unaskedReviews(), 0));
  EXPECT_EQ(factsIn(whole, "Ben"), factsIn(file, "Ben"));
  // Both copies are in this folder, so both are listed. A leftover SQLite journal or -wal file
  // would show up here.
  EXPECT_EQ(filesBeside(annaOnly), (std::vector<std::string>{"anna.sqlite", "whole.sqlite"}))
      << "one file each, nothing beside";
  // Looks at the raw bytes because SQLite can leave deleted rows in unused pages, where a query
  // would not show them.
  EXPECT_EQ(readAll(annaOnly).find("Ben"), std::string::npos) << "no trace of another child";
}

TEST(RecordCopy, SaysWhyItCannotBeWritten) {
  TempFolder folder;
  std::ostringstream errors;
  const fs::path target = folder.path() / "no" / "stick" / "anna.sqlite";
  // With no record given, the message is still about the target, whose folder does not exist.
  EXPECT_EQ(exportRecord(std::nullopt, target.string(), "Anna", errors), 1);
  EXPECT_EQ(errors.str(), "zorvik: the record cannot be copied to " + target.string() +
                              ": No such file or directory\n");
}

// Two machines' records, Anna's and Ben's, and a stick to carry their copies.
class RecordCopyOnAStick : public ::testing::Test {
 protected:
  // The two folders are not created beforehand; opening a record for writing makes them.
  void SetUp() override {
    recordOf(anna, "Anna")->add(answer(6, 6, 36, 1000, At));
    recordOf(ben, "Ben")->add(answer(7, 7, 49, 1000, At));
  }
  // Gives "none" for a file without an id, so that the checks can compare plain strings.
  std::string idOf(const fs::path& record) { return recordIdInFile(record).value_or("none"); }
  TempFolder folder;
  const fs::path anna = folder.path() / "anna-pc" / "progress.sqlite";
  const fs::path ben = folder.path() / "ben-pc" / "progress.sqlite";
  const fs::path copy = folder.path() / "copy.sqlite";
  std::ostringstream errors;
};

// First a refusal that must leave everything as it was, then the same export with Replace, which
// must go through.
TEST_F(RecordCopyOnAStick, GoesOverAnotherRecordsCopyOnlyWhenToldTo) {
  ASSERT_EQ(exportRecord(ben, copy.string(), "Ben", errors), 0) << errors.str();
  const std::string bens = readAll(copy);

  EXPECT_EQ(exportRecord(anna, copy.string(), "Anna", errors), 1);
  EXPECT_EQ(errors.str(), "zorvik: " + copy.string() +
                              " holds a copy of another record and is left as it is; --replace "
                              "writes over it\n");
  EXPECT_EQ(readAll(copy), bens) << "not a byte changed";
  // The listing includes the two machines' folders. Nothing else may be there, so the refused
  // export left no half-written file.
  EXPECT_EQ(filesBeside(copy), (std::vector<std::string>{"anna-pc", "ben-pc", "copy.sqlite"}));

  // The stream still holds the refusal, and the next check expects it to be empty.
  errors.str("");
  EXPECT_EQ(exportRecord(anna, copy.string(), "Anna", errors, AnotherRecordsCopy::Replace), 0);
  EXPECT_EQ(errors.str(), "");
  // A copy carries the id of the record it came from, so after the replacement the file counts as
  // Anna's.
  EXPECT_EQ(idOf(copy), idOf(anna));
  EXPECT_EQ(fact(ProgressRecord::openForReading(copy, "Anna")->facts(), 6, 6).answers, 1);
}

TEST_F(RecordCopyOnAStick, GoesOverItsOwnEarlierCopyAndAFileThatHoldsNoRecord) {
  // Each case is a function and not a file laid in advance, because all of them use the same path
  // and run one after another.
  const struct {
    const char* what;
    std::function<void()> lay;
  } cases[] = {
      {"its own earlier copy",
       [&] { ASSERT_EQ(exportRecord(anna, copy.string(), "", errors), 0); }},
      {"an empty file", [&] { folder.write("copy.sqlite", {}); }},
      {"a note",
       [&] {
         folder.write("copy.sqlite", {'h', 'i', '\n'});
       }},
  };
  for (const auto& c : cases) {
    c.lay();
    // Added after the old file is laid, so an export that left the earlier copy in place would be
    // one answer short.
    recordOf(anna, "Anna")->add(answer(8, 8, 64, 1000, At + 1'000));
    errors.str("");
    EXPECT_EQ(exportRecord(anna, copy.string(), "Anna", errors), 0) << c.what;
    EXPECT_EQ(errors.str(), "") << c.what;
    // The expected count is read from the record, because the record keeps growing from case to
    // case.
    EXPECT_EQ(fact(ProgressRecord::openForReading(copy, "Anna")->facts(), 8, 8).answers,
              fact(recordOf(anna, "Anna")->facts(), 8, 8).answers)
        << c.what << ": the copy is new";
    // The next case has to start without the copy this one made, or it would test going over an
    // earlier copy again.
    fs::remove(copy);
  }
}

// When the target is a folder, the export chooses the file name: the child's name or, for the
// whole record, "progress", followed by the record's id. Copies from several machines can so share
// one stick.
TEST_F(RecordCopyOnAStick, IntoAFolderGoesUnderTheChildsNameAndTheRecordsId) {
  const fs::path stick = folder.path() / "stick";
  fs::create_directories(stick);
  ASSERT_EQ(exportRecord(anna, stick.string(), "Anna", errors), 0) << errors.str();
  ASSERT_EQ(exportRecord(ben, stick.string(), "", errors), 0) << errors.str();
  const fs::path annas = stick / ("Anna-" + idOf(anna) + ".sqlite");
  EXPECT_EQ(filesBeside(annas), (std::vector<std::string>{annas.filename().string(),
                                                          "progress-" + idOf(ben) + ".sqlite"}));
  EXPECT_EQ(idOf(annas), idOf(anna));
}

TEST(CopyFileName, IsTheChildsNameMadeSafeAndTheRecordsId) {
  // Separators, control characters and the signs : * ? " < > | each become a dash, then dots and
  // spaces are cut from the front: "../Anna" turns into "..-Anna" and then "-Anna". A name with
  // nothing left becomes "progress", and an empty id leaves out its dash as well. The id is
  // cleaned the same way, "../../etc" giving "-..-etc". U+0085 takes two bytes in UTF-8 but gives
  // one dash, and Cyrillic letters stay as they are.
  const struct {
    std::string player;
    std::string id;
    std::string name;
  } cases[] = {
      {"Anna", "3f9c2a", "Anna-3f9c2a.sqlite"},
      {"", "3f9c2a", "progress-3f9c2a.sqlite"},
      {"Ганна Коваль", "3f9c2a", "Ганна Коваль-3f9c2a.sqlite"},
      {"Anna", "", "Anna.sqlite"},
      {"  Anna  ", "3f9c2a", "Anna-3f9c2a.sqlite"},
      {"../Anna", "3f9c2a", "-Anna-3f9c2a.sqlite"},
      {". .hidden", "3f9c2a", "hidden-3f9c2a.sqlite"},
      {"a/b\\c", "3f9c2a", "a-b-c-3f9c2a.sqlite"},
      {"x:*?\"<>|y", "3f9c2a", "x-------y-3f9c2a.sqlite"},
      {"tab\tline\nend\x7f", "3f9c2a", "tab-line-end--3f9c2a.sqlite"},
      {"next\xc2\x85line", "3f9c2a", "next-line-3f9c2a.sqlite"},
      {"..", "3f9c2a", "progress-3f9c2a.sqlite"},
      {"Anna", "../../etc", "Anna--..-etc.sqlite"},
  };
  for (const auto& c : cases) EXPECT_EQ(copyFileName(c.player, c.id), c.name) << c.player;
}

}  // namespace
}  // namespace zorvik::testing
