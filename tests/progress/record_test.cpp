// The record on a real SQLite file in a temporary folder.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "learning/local_day.h"
#include "record/progress_record.h"
#include "record/record_queries.h"
#include "record/schema.h"
#include "tests/progress/record_helpers.h"
#include "tests/support/temp_folder.h"

namespace zorvik::testing {
namespace {

// Gives each test a path at which no file exists yet, nor even its folder, and collects in notes
// the lines the record reports. A record opened here refers to notes, so it must not outlive the
// test.
class Record : public ::testing::Test {
 protected:
  // Each call opens another connection to the same file, so reading through a new one shows what
  // was really stored, not what an earlier object remembers.
  std::unique_ptr<ProgressRecord> openForWriting(const std::string& player = "") {
    return ProgressRecord::openForWriting(file, player,
                                          [&](const std::string& line) { notes.push_back(line); });
  }
  // A new file of the first schema version, as its SQL makes it, holding `rows`.
  void writeFirstVersionFile(const std::string& rows) {
    std::filesystem::create_directories(file.parent_path());
    // Removing the old file lets a test call this in a loop, each time with a fresh one.
    std::filesystem::remove(file);
    SqliteDatabase db(file, SqliteDatabase::Access::ReadWriteCreate);
    db.execute(record_queries::CreateSchemaVersion1);
    // The version is set by hand because the schema's SQL alone would leave it at SQLite's default
    // of 0.
    db.execute("PRAGMA user_version = 1");
    db.execute(rows.c_str());
  }
  TempFolder folder;
  // Built from folder, so it must be declared after it.
  std::filesystem::path file = folder.path() / "zorvik" / "progress.sqlite";
  std::vector<std::string> notes;
};

TEST_F(Record, KeepsEveryAnswerAndSumsItUpByFact) {
  auto record = openForWriting();
  record->add(answer(7, 8, 54, 4000, At));
  record->add(answer(7, 8, 56, 3000, At + 1000));
  record->add(answer(7, 8, 56, 1000, At + 2000));
  record->add(answer(7, 8, 56, 2000, At + 3000));
  record->add(answer(2, 3, 6, 900, At + 500));

  const std::vector<FactSummary> facts = openForWriting()->facts();
  // Eight tables, 2 to 9, by nine factors, 1 to 9, make 72 facts, and those never asked are among
  // them.
  ASSERT_EQ(facts.size(), 72u);
  EXPECT_EQ(facts.front().factorA, 2);
  EXPECT_EQ(facts.front().factorB, 1);
  EXPECT_EQ(facts.back().factorA, 9);
  EXPECT_EQ(facts.back().factorB, 9);

  const FactSummary& sevenEights = fact(facts, 7, 8);
  EXPECT_EQ(sevenEights.answers, 4);
  EXPECT_EQ(sevenEights.right, 3);
  EXPECT_EQ(sevenEights.wrong(), 1);
  // Wrong answers count towards the median: the times are 1000, 2000, 3000 and 4000, while the
  // right ones alone would give 2000.
  EXPECT_EQ(sevenEights.medianAnswerMs, 2500);  // the mean of 2000 and 3000
  EXPECT_EQ(sevenEights.lastAnsweredMs, At + 3000);

  EXPECT_EQ(fact(facts, 2, 3).medianAnswerMs, 900);
  EXPECT_EQ(fact(facts, 9, 9).answers, 0);
  // A fact never asked has no median and no last time, rather than zeros that could pass for real
  // values.
  EXPECT_FALSE(fact(facts, 9, 9).medianAnswerMs);
  EXPECT_FALSE(fact(facts, 9, 9).lastAnsweredMs);
  EXPECT_TRUE(notes.empty());
}

// A child who gets 6 x 7 wrong at the first try each time the table is
// played, then picks the right cell at once: the retries count in the totals
// and leave the fact learning, due again the same day.
TEST_F(Record, RetriesCountButOnlyFirstTriesJudgeTheFact) {
  auto record = openForWriting();
  // Each play gives 6 x 7 one wrong first try and one right retry, then 6 x 8 right at once. Two
  // plays make four answers to 6 x 7, two of them right, but only two tries, both wrong.
  for (int play = 0; play < 2; ++play) {
    const std::int64_t at = At + play * 60'000;
    record->add(answer(6, 7, 48, 1500, at));
    record->add(answer(6, 7, 42, 2000, at + 500));
    record->add(answer(6, 8, 48, 1000, at + 3000));
  }
  const FactSummary sixSevens = fact(record->facts(), 6, 7);
  EXPECT_EQ(sixSevens.answers, 4);
  EXPECT_EQ(sixSevens.right, 2);
  const FactReview judged = fact(record->reviews(), 6, 7);
  EXPECT_EQ(judged.answers, 4);
  EXPECT_EQ(judged.tries, 2);
  EXPECT_EQ(stateOf(judged, DefaultTimeLimitMs), FactState::Learning);
  EXPECT_EQ(judged.box, 0);
  EXPECT_TRUE(isDue(judged, localDayNumber(At)));
  EXPECT_EQ(stateOf(fact(record->reviews(), 6, 8), DefaultTimeLimitMs), FactState::Known);
}

// The record kept before retries were told apart is judged again when it
// opens: read as it is without a byte changed, and brought up to date when
// the game writes to it, every answer kept.
TEST_F(Record, ARecordOfTheFirstSchemaIsJudgedByFirstTriesOnEveryDay) {
  std::string rows;
  for (int day = 0; day < 3; ++day) {
    const std::int64_t at = At + day * DayMs;
    // Ids run on from day to day, 1 to 3, then 4 to 6, then 7 to 9. Each day 4 x 6 is answered 23,
    // then 24 two seconds later, and 4 x 7 is right at once.
    rows += "INSERT INTO answers VALUES (" + std::to_string(day * 3 + 1) + ", '', " +
            std::to_string(at) + ", 3, 4, 6, 23, 0, 3000);";
    rows += "INSERT INTO answers VALUES (" + std::to_string(day * 3 + 2) + ", '', " +
            std::to_string(at + 2000) + ", 3, 4, 6, 24, 1, 5000);";
    rows += "INSERT INTO answers VALUES (" + std::to_string(day * 3 + 3) + ", '', " +
            std::to_string(at + 9000) + ", 3, 4, 7, 28, 1, 2000);";
  }
  writeFirstVersionFile(rows);
  const std::string before = readAll(file);
  const std::vector<FactReview> read = ProgressRecord::openForReading(file, "")->reviews();
  EXPECT_EQ(readAll(file), before);
  // Three right retries on three days do not lift 4 x 6 out of learning, while three right first
  // tries are enough to master 4 x 7.
  EXPECT_EQ(stateOf(fact(read, 4, 6), DefaultTimeLimitMs), FactState::Learning);
  EXPECT_EQ(fact(read, 4, 6).answers, 6);
  EXPECT_EQ(stateOf(fact(read, 4, 7), DefaultTimeLimitMs), FactState::Mastered);

  const std::vector<FactReview> upgraded = openForWriting()->reviews();
  // The judgement made in memory for a reader and the one stored by the upgrade must agree, or a
  // parent would see the facts change when the child next plays.
  EXPECT_EQ(upgraded, read);
  SqliteDatabase db(file, SqliteDatabase::Access::ReadWrite);
  EXPECT_EQ(db.queryNumber("SELECT count(*) FROM answers"), 9);
}

// A record of the second schema kept a schedule that counted retries: read,
// it is judged afresh in memory; written, it is brought up to date.
TEST_F(Record, ARecordOfTheSecondSchemaIsJudgedAgain) {
  {
    // The file is made with the present schema and then turned back by SQL. The writer has to be
    // closed before that, hence the block.
    auto record = openForWriting("Anna");
    record->setTimeLimitMs(YoungChildLimitMs);
    record->add(answer(5, 6, 35, 1000, At));
    record->add(answer(5, 6, 30, 1500, At + 500));
    record->add(answer(5, 6, 35, 1000, At + DayMs));
    record->add(answer(5, 6, 30, 1500, At + DayMs + 500));
  }
  {
    SqliteDatabase db(file, SqliteDatabase::Access::ReadWrite);
    // As the second schema judged it: the retries right and quick, so known.
    db.execute(
        "UPDATE fact_reviews SET tries = 3, latest_right = 5, known_days = 1; "
        "DROP TABLE record_identity; DROP TABLE players; PRAGMA user_version = 2");
  }
  // By now both connections are closed, and SQLite has moved what was in the -wal into the main
  // file, so comparing this one file is enough.
  const std::string before = readAll(file);
  const FactReview read = fact(ProgressRecord::openForReading(file, "Anna")->reviews(), 5, 6);
  EXPECT_EQ(readAll(file), before);
  // The stored 3 is not believed. There was one first try on each of two days, both answered 35,
  // which makes 2.
  EXPECT_EQ(read.tries, 2);
  EXPECT_EQ(stateOf(read, YoungChildLimitMs), FactState::Learning);

  EXPECT_EQ(fact(openForWriting("Anna")->reviews(), 5, 6), read);
  SqliteDatabase db(file, SqliteDatabase::Access::ReadWrite);
  EXPECT_EQ(db.queryNumber("PRAGMA user_version"), ProgressRecord::SchemaVersion);
}

// SQLite makes a new record's file empty and writes its first page a moment
// later; an empty file left so is a record with no answers yet.
TEST_F(Record, AnEmptyFileIsARecordWithNoAnswersYet) {
  std::filesystem::create_directories(file.parent_path());
  // Opening and closing a stream is enough to leave a file of zero bytes.
  std::ofstream{file};
  auto read = ProgressRecord::openForReading(file, "");
  EXPECT_EQ(fact(read->facts(), 2, 2).answers, 0);
  EXPECT_EQ(read->reviews(), unaskedReviews());
  EXPECT_TRUE(read->players().empty());
  // A record opened for reading can still store the limit, even in a file that has no tables yet;
  // the next line reads it back through a new connection.
  read->setTimeLimitMs(TypedAnswerLimitMs);
  EXPECT_EQ(ProgressRecord::openForReading(file, "")->timeLimitMs(), TypedAnswerLimitMs);
}

TEST_F(Record, PlayersKeepRecordsApartAndForgettingOneKeepsTheOther) {
  openForWriting("Anna")->add(answer(3, 4, 12, 1000, At));
  openForWriting("Ivan")->add(answer(3, 4, 11, 1000, At));
  openForWriting("Ivan")->add(answer(3, 4, 12, 1000, At));
  EXPECT_EQ(fact(openForWriting("Anna")->facts(), 3, 4).answers, 1);
  // The empty name is a player like the others, not a sum over all of them.
  EXPECT_EQ(fact(openForWriting("")->facts(), 3, 4).answers, 0);

  // Forgetting too works on a record opened for reading.
  ProgressRecord::openForReading(file, "Ivan")->forget();
  EXPECT_EQ(fact(openForWriting("Ivan")->facts(), 3, 4).answers, 0);
  EXPECT_TRUE(openForWriting("Ivan")->answersPerDay(0, At).empty());
  EXPECT_EQ(fact(openForWriting("Anna")->facts(), 3, 4).answers, 1);
}

// A name is a value, never part of the SQL or of a path.
TEST_F(Record, APlayersNameIsOnlyAName) {
  const std::string name = "x'); DROP TABLE answers; --/../../etc";
  openForWriting(name)->add(answer(5, 5, 25, 700, At));
  EXPECT_EQ(fact(openForWriting(name)->facts(), 5, 5).answers, 1);
  // The connections are closed, so no -wal or -shm is left. Had the name found its way into a
  // path, another file might show here.
  EXPECT_EQ(filesBeside(file), std::vector<std::string>{"progress.sqlite"});
}

TEST_F(Record, CountsAnswersPerLocalDay) {
  // The days are local ones, while the midnight below is worked out in UTC, so the two have to be
  // made the same.
  setenv("TZ", "UTC", 1);
  tzset();
  auto record = openForWriting();
  constexpr std::int64_t Day = 24LL * 60 * 60 * 1000;
  // At is 15:00, so the remainder is 15 hours and this is 00:00 of the same day.
  const std::int64_t midnight = At - At % Day;
  record->add(answer(2, 2, 4, 1000, midnight - 1));  // the day before
  record->add(answer(2, 2, 4, 1000, midnight));
  record->add(answer(2, 3, 6, 1000, midnight + Day - 1));
  record->add(answer(2, 4, 8, 1000, midnight + 3 * Day + 5));
  record->add(answer(2, 4, 8, 1000, midnight + 4 * Day));  // the day after
  // The range is widened to the whole days at its ends: the answer at midnight counts although the
  // range starts 10 ms later, and so does the one 5 ms after its end.
  const std::vector<DayCount> days = record->answersPerDay(midnight + 10, midnight + 3 * Day);
  // The two days in between had no answers and get no entry.
  ASSERT_EQ(days.size(), 2u);
  EXPECT_EQ(days[0].dayStartMs, midnight);
  EXPECT_EQ(days[0].answers, 2);
  EXPECT_EQ(days[1].dayStartMs, midnight + 3 * Day);
  EXPECT_EQ(days[1].answers, 1);
}

TEST_F(Record, OpensReadingAMissingFileAsEmptyWithoutMakingIt) {
  auto record = ProgressRecord::openForReading(file, "");
  EXPECT_EQ(record->facts().size(), 72u);
  EXPECT_EQ(fact(record->facts(), 4, 4).answers, 0);
  // With no file there is nothing to forget, and that is neither an error nor a reason to make
  // one.
  record->forget();
  EXPECT_FALSE(std::filesystem::exists(file));
}

// The parent's window asks every second while the game writes beside it.
TEST_F(Record, AReaderSeesAnotherConnectionsAnswersAndItsFileComeGoAndComeBack) {
  // The order of the calls matters throughout: changedOnDisk tells what is new since it was last
  // asked, so each answer of true uses up the news and the next question starts from there.
  auto reader = ProgressRecord::openForReading(file, "");
  EXPECT_FALSE(reader->changedOnDisk()) << "no file yet";
  auto game = openForWriting();
  EXPECT_TRUE(reader->changedOnDisk()) << "the game made the file";
  game->add(answer(6, 7, 42, 1000, At));
  EXPECT_TRUE(reader->changedOnDisk());
  EXPECT_EQ(fact(reader->facts(), 6, 7).answers, 1);
  EXPECT_FALSE(reader->changedOnDisk()) << "nothing since";
  reader->setTimeLimitMs(YoungChildLimitMs);
  EXPECT_FALSE(reader->changedOnDisk()) << "its own write is no news";

  // The game's connection is closed first, while the reader still holds the file that is removed
  // under it. Removing a part that is not there is no error.
  game.reset();
  for (const char* part : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + part);
  EXPECT_TRUE(reader->changedOnDisk()) << "the file went";
  EXPECT_EQ(fact(reader->facts(), 6, 7).answers, 0);
  EXPECT_FALSE(reader->changedOnDisk());

  game = openForWriting();
  // The very same answer as before, so the counts alone could not show that this is another file.
  game->add(answer(6, 7, 42, 1000, At));
  EXPECT_TRUE(reader->changedOnDisk()) << "a new file";
  EXPECT_EQ(fact(reader->facts(), 6, 7).answers, 1);
}

// A damaged record is moved aside with its -wal and -shm, and the game starts
// a new one: the reader follows to it, and lets go of the old one without
// touching the new one's -wal, which holds the latest answers.
TEST_F(Record, AReaderFollowsARecordMovedAsideToTheNewOne) {
  openForWriting()->add(answer(6, 7, 42, 1000, At));
  auto reader = ProgressRecord::openForReading(file, "");
  for (const char* part : {"", "-wal", "-shm"}) {
    // Unlike remove, rename throws when a part is missing. The writer took the -wal and -shm with
    // it when it closed, so it is the reader's open connection that they depend on here.
    std::filesystem::rename(file.string() + part, file.string() + ".old" + part);
  }
  auto game = openForWriting();
  game->add(answer(8, 8, 64, 1000, At));
  ASSERT_TRUE(std::filesystem::exists(file.string() + "-wal"));
  EXPECT_TRUE(reader->changedOnDisk());
  // SQLite deletes the -wal by its path when it closes a file's last connection, and since the
  // renaming that path belongs to the new record.
  EXPECT_TRUE(std::filesystem::exists(file.string() + "-wal"));
  EXPECT_EQ(fact(ProgressRecord::openForReading(file, "")->facts(), 8, 8).answers, 1);
  EXPECT_EQ(fact(reader->facts(), 8, 8).answers, 1);
  EXPECT_EQ(fact(reader->facts(), 6, 7).answers, 0);
}

// A parent may choose the limit before the child has ever played.
TEST_F(Record, ATimeLimitSetBeforeTheFirstAnswerMakesTheRecord) {
  ProgressRecord::openForReading(file, "Anna")->setTimeLimitMs(TypedAnswerLimitMs);
  EXPECT_EQ(ProgressRecord::openForReading(file, "Anna")->timeLimitMs(), TypedAnswerLimitMs);
  // With an empty path there is nowhere to keep the limit, and this is reported instead of letting
  // the setting get lost.
  EXPECT_THROW(ProgressRecord::openForReading("", "Anna")->setTimeLimitMs(TypedAnswerLimitMs),
               SqliteError);
}

TEST_F(Record, IsInWalModeWithItsSchemaVersion) {
  openForWriting()->add(answer(2, 2, 4, 1000, At));
  // WAL mode is kept in the file itself, so a new connection that never asked for it finds it on.
  SqliteDatabase db(file, SqliteDatabase::Access::ReadWrite);
  EXPECT_EQ(db.queryText("PRAGMA journal_mode"), "wal");
  EXPECT_EQ(db.queryNumber("PRAGMA user_version"), ProgressRecord::SchemaVersion);
}

// The fuzzer opens its files in memory: a copy of a file in WAL mode must
// read as the file does.
TEST_F(Record, ACopyInMemoryReadsAsTheFile) {
  // The writer is a temporary and closes at the end of this line, which moves the answer from the
  // -wal into the main file. Otherwise the bytes read next would lack it.
  openForWriting()->add(answer(3, 7, 21, 1500, At));
  const std::string bytes = readAll(file);
  for (const auto& copy : {ProgressRecord::openCopyForReading(bytes, ""),
                           ProgressRecord::openCopyForWriting(bytes, "")}) {
    const FactSummary read = fact(copy->facts(), 3, 7);
    EXPECT_EQ(read.answers, 1);
    EXPECT_EQ(read.medianAnswerMs, 1500);
  }
  EXPECT_THROW(ProgressRecord::openCopyForReading(std::string(3000, '\xAB'), ""), SqliteError);
}

// A record of the first version, as today's players have, keeps every answer
// when it is brought up to date, and its facts keep their place in the
// schedule. Reading it leaves the file as it was.
TEST_F(Record, AFileOfTheFirstSchemaVersionIsReadAsItIsAndUpgradedKeepingEveryAnswer) {
  // The totals have to match the answers, as they would in a real file. The unnamed player has 2
  // answers, 1 right, and recent bits of 1: wrong, then right, with the latest in the lowest bit.
  writeFirstVersionFile(
      "INSERT INTO answers VALUES (1, '', 1797260400000, 3, 4, 6, 23, 0, 5000);"
      "INSERT INTO answers VALUES (2, '', 1797260401000, 3, 4, 6, 24, 1, 7000);"
      "INSERT INTO answers VALUES (3, 'Anna', 1797260402000, 3, 4, 6, 24, 1, 1000);"
      "INSERT INTO fact_totals VALUES ('', 4, 6, 2, 1, 1797260401000, 2, 1);"
      "INSERT INTO fact_totals VALUES ('Anna', 4, 6, 1, 1, 1797260402000, 1, 1);");
  const std::string before = readAll(file);
  const FactReview read = fact(ProgressRecord::openForReading(file, "")->reviews(), 4, 6);
  EXPECT_EQ(readAll(file), before);
  EXPECT_EQ(read.answers, 2);
  // The first try, 23, was wrong, and the right 24 a second later does not hide that.
  EXPECT_GT(wrongFirstTries(read), 0);
  EXPECT_EQ(stateOf(read, DefaultTimeLimitMs), FactState::Learning);

  auto record = openForWriting("Anna");
  EXPECT_EQ(fact(record->facts(), 4, 6).answers, 1);
  const FactReview anna = fact(record->reviews(), 4, 6);
  // One quick right first try puts the fact in box 1, due again the day after it was answered.
  EXPECT_EQ(anna.box, 1);
  EXPECT_EQ(anna.dueDay, localDayNumber(1797260402000) + 1);
  // The file was already upgraded when Anna's record was opened, so this shows that the upgrade
  // covers players other than the one who opens it.
  const FactReview upgraded = fact(openForWriting("")->reviews(), 4, 6);
  EXPECT_EQ(upgraded.answers, read.answers);
  EXPECT_EQ(upgraded.latest, read.latest);
  SqliteDatabase db(file, SqliteDatabase::Access::ReadWrite);
  EXPECT_EQ(db.queryNumber("SELECT count(*) FROM answers"), 3);
  EXPECT_EQ(db.queryNumber("PRAGMA user_version"), ProgressRecord::SchemaVersion);
  EXPECT_TRUE(notes.empty());
}

TEST_F(Record, KeepsEachPlayersTimeLimitAndJudgesByIt) {
  auto record = openForWriting("Anna");
  EXPECT_EQ(record->timeLimitMs(), DefaultTimeLimitMs);
  record->setTimeLimitMs(YoungChildLimitMs);
  // 9000 ms lies between the two limits: in time for a young child, too slow by the default. The
  // same stored answers are therefore known by one limit and slow by the other.
  for (int i = 0; i < 2; ++i) record->add(answer(7, 8, 56, 9000, At + i));
  EXPECT_EQ(ProgressRecord::openForReading(file, "Anna")->timeLimitMs(), YoungChildLimitMs);
  // The limit belongs to Anna, so the unnamed player keeps the default.
  EXPECT_EQ(ProgressRecord::openForReading(file, "")->timeLimitMs(), DefaultTimeLimitMs);
  const FactReview sevenEights = fact(record->reviews(), 7, 8);
  EXPECT_EQ(stateOf(sevenEights, YoungChildLimitMs), FactState::Known);
  EXPECT_EQ(stateOf(sevenEights, DefaultTimeLimitMs), FactState::Slow);
  EXPECT_EQ(sevenEights.box, 1);
  EXPECT_EQ(record->players(), std::vector<std::string>{"Anna"});
}

// A damaged disk may leave any numbers in a record SQLite still reads.
TEST_F(Record, TotalsThatCannotBeTrueAreDamage) {
  // Each row breaks one rule or more: a total exists only once there is an answer, right answers
  // lie between 0 and all answers, and recent ones do not exceed all of them. Six recent answers
  // are too many even out of nine, and the bits must fit their number: five answers reach 31 at
  // most, so 32 is damage. The row with both extremes would overflow if right were simply
  // subtracted from answers.
  const char* damagedTotals[] = {
      // answers, right_answers, last_answered, recent_answers, recent_bits
      "0, 0, 0, 0, 0",
      "-9223372036854775808, 0, 0, 0, 0",
      "3, 4, 0, 3, 7",
      "3, -1, 0, 3, 0",
      "9223372036854775807, -9223372036854775808, 0, 5, 31",
      "2, 2, 0, 3, 7",
      "9, 9, 0, 6, 63",
      "9, 9, 0, 5, 32",
      "9, 0, 0, 5, -1",
  };
  for (const char* totals : damagedTotals) {
    SCOPED_TRACE(totals);
    writeFirstVersionFile(std::string("INSERT INTO fact_totals VALUES ('', 4, 6, ") + totals + ")");
    EXPECT_THROW(ProgressRecord::openForReading(file, "")->facts(), SqliteError);
  }
}

TEST_F(Record, AnswerTimesAtTheEndsOfTheirRangeSumUp) {
  writeFirstVersionFile(
      "INSERT INTO answers VALUES (1, '', 9223372036854775807, 3, 4, 6, 24, 1, "
      "9223372036854775807);"
      "INSERT INTO answers VALUES (2, '', -9223372036854775808, 3, 4, 6, 24, 1, "
      "9223372036854775806);"
      "INSERT INTO fact_totals VALUES ('', 4, 6, 2, 2, 9223372036854775807, 2, 3);");
  auto record = ProgressRecord::openForReading(file, "");
  // The two times are the largest 64-bit number and the one below it. Adding them before halving
  // would overflow; their mean, rounded down, is the smaller one.
  EXPECT_EQ(fact(record->facts(), 4, 6).medianAnswerMs, 9223372036854775806);
  // The answers lie at the far ends of time, so neither falls within this second's day.
  EXPECT_TRUE(record->answersPerDay(At - 1000, At).empty());
}

TEST_F(Record, ARecordOfANewerVersionIsLeftAlone) {
  std::filesystem::create_directories(file.parent_path());
  {
    SqliteDatabase db(file, SqliteDatabase::Access::ReadWriteCreate);
    db.execute(("CREATE TABLE later(x); PRAGMA user_version = " +
                std::to_string(ProgressRecord::SchemaVersion + 1))
                   .c_str());
  }
  EXPECT_THROW(openForWriting(), NewerRecordError);
  EXPECT_THROW(ProgressRecord::openForReading(file, ""), NewerRecordError);
  // A newer record is not treated as damage: it stays under its own name and no new one is started
  // beside it.
  EXPECT_EQ(filesBeside(file), std::vector<std::string>{"progress.sqlite"});
}

// One way for a file to be damaged. The name becomes part of the test's name, so it must be unique
// and made of letters and digits; make is given a path whose folder already exists.
struct DamagedFile {
  const char* name;
  std::function<void(const std::filesystem::path&)> make;
};

class DamagedRecord : public Record, public ::testing::WithParamInterface<DamagedFile> {};

TEST_P(DamagedRecord, IsMovedAsideAndANewRecordStarts) {
  std::filesystem::create_directories(file.parent_path());
  GetParam().make(file);
  // Read before the record is opened, because afterwards another file stands at this path.
  const std::string damaged = readAll(file);

  openForWriting()->add(answer(8, 7, 56, 1000, At));

  // Exactly one line is reported, and further down it must name the place where the old file went.
  ASSERT_EQ(notes.size(), 1u);
  const std::vector<std::string> names = filesBeside(file);
  std::vector<std::string> aside;
  for (const std::string& name : names) {
    // The -wal and -shm may be moved along with the record, so they are left out and just the
    // record files are counted.
    if (name.starts_with("progress.sqlite.damaged-") && !name.ends_with("-wal") &&
        !name.ends_with("-shm"))
      aside.push_back(name);
  }
  ASSERT_EQ(aside.size(), 1u) << ::testing::PrintToString(names);
  EXPECT_NE(notes[0].find((file.parent_path() / aside[0]).string()), std::string::npos) << notes[0];
  // Compared inside EXPECT_TRUE so that a failure does not print thousands of raw bytes.
  EXPECT_TRUE(readAll(file.parent_path() / aside[0]) == damaged) << "moved as it was";
  EXPECT_EQ(fact(openForWriting()->facts(), 8, 7).answers, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedRecord,
    ::testing::Values(
        DamagedFile{"Garbage",
                    [](const std::filesystem::path& file) {
                      std::ofstream(file) << std::string(5000, 'z') << "not a database";
                    }},
        DamagedFile{"TruncatedRecord",
                    [](const std::filesystem::path& file) {
                      {
                        // The block closes the writer, so the hundred answers are in the main file
                        // before it is cut.
                        auto record = ProgressRecord::openForWriting(file, "", [](auto&) {});
                        for (int i = 0; i < 100; ++i) record->add(answer(2, 2, 4, 1000, At + i));
                      }
                      // With SQLite's usual page of 4096 bytes the first page stays whole and the
                      // second breaks off after 100, so the file still begins like a proper
                      // database.
                      std::filesystem::resize_file(file, 4096 + 100);
                    }},
        DamagedFile{"NegativeVersion",
                    [](const std::filesystem::path& file) {
                      SqliteDatabase db(file, SqliteDatabase::Access::ReadWriteCreate);
                      // A version below zero is neither an old one to upgrade nor a newer one to
                      // leave alone, so it counts as damage.
                      db.execute("PRAGMA user_version = -1");
                    }},
        DamagedFile{"AnotherProgramsDatabase",
                    [](const std::filesystem::path& file) {
                      SqliteDatabase db(file, SqliteDatabase::Access::ReadWriteCreate);
                      // A sound database, but with a table that is not the record's. An empty
                      // file, by contrast, is taken as a new record.
                      db.execute("CREATE TABLE recipes(name TEXT)");
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Record, TwoWritersAtOnceBothRecord) {
  openForWriting();  // made before the race, as a copy of the game running already would
  constexpr int Each = 60;
  auto write = [&](const std::string& tag) {
    // Each thread opens its own connection. The reported lines are dropped because notes would
    // otherwise be shared by two threads without a lock.
    auto record = ProgressRecord::openForWriting(file, "", [](auto&) {});
    // Writer "a" answers 9 x 8 and "b" 9 x 9, so the totals show whose answers were lost, if any.
    // The given 0 is wrong each time, which does not matter to the count.
    for (int i = 0; i < Each; ++i) record->add(answer(9, tag == "a" ? 8 : 9, 0, i, At + i));
  };
  std::thread first(write, "a");
  std::thread second(write, "b");
  first.join();
  second.join();
  const std::vector<FactSummary> facts = openForWriting()->facts();
  EXPECT_EQ(fact(facts, 9, 8).answers, Each);
  EXPECT_EQ(fact(facts, 9, 9).answers, Each);
}

// A writer killed at any moment keeps every answer it had committed.
TEST_F(Record, AKilledWriterLosesNothingCommitted) {
  // This connection is closed again before the fork, as SQLite forbids carrying an open one into a
  // child process.
  openForWriting();
  int committed[2];
  ASSERT_EQ(pipe(committed), 0);
  const pid_t writer = fork();
  ASSERT_NE(writer, -1);
  if (writer == 0) {
    close(committed[0]);
    auto record = ProgressRecord::openForWriting(file, "", [](auto&) {});
    for (int i = 0;; ++i) {
      // The tick is sent only after add has returned, so the parent never counts an answer that
      // was not yet stored.
      record->add(answer(4, 7, 28, 1000, At + i));
      const char tick = 1;
      // _exit leaves without running the test's destructors, which belong to the parent and its
      // temporary folder.
      if (write(committed[1], &tick, 1) != 1) _exit(1);
    }
  }
  // The parent gives up its own writing end; otherwise, if the writer died early, read would wait
  // forever instead of reporting the end.
  close(committed[1]);
  int told = 0;
  char tick = 0;
  while (told < 40 && read(committed[0], &tick, 1) == 1) ++told;
  // SIGKILL gives the writer no chance to tidy up. Waiting for it makes sure that it is gone, and
  // its file locks with it, before the record is opened again.
  kill(writer, SIGKILL);
  waitpid(writer, nullptr, 0);
  close(committed[0]);

  // At least as many, not exactly: the writer may have stored more answers before the signal
  // reached it.
  EXPECT_GE(fact(openForWriting()->facts(), 4, 7).answers, told);
  EXPECT_TRUE(notes.empty());
}

}  // namespace
}  // namespace zorvik::testing
