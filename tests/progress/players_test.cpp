// The record's named children on a real SQLite file: kept, found in any case,
// renamed, given the answers kept under no name, removed after a copy, and
// named by the answers of a record from before it kept them.

#include <gtest/gtest.h>

#include "record/progress_record.h"
#include "record/record_queries.h"
#include "tests/progress/record_helpers.h"
#include "tests/support/temp_folder.h"

namespace zorvik::testing {
namespace {

// Each helper opens a record of its own on the same file, so a check sees what was stored and not
// what another record holds in memory. The fixture does not make the "zorvik" folder, so the first
// write has to.
class Players : public ::testing::Test {
 protected:
  // An empty name stands for the nameless player. Used as a temporary, the record is closed at the
  // end of its statement.
  std::unique_ptr<ProgressRecord> openForWriting(const std::string& player = "") {
    return ProgressRecord::openForWriting(file, player, [](const std::string&) {});
  }
  // Opened this way a record can still change the children: the tests add, rename and remove them
  // through it. Answers and time limits are written through openForWriting.
  std::unique_ptr<ProgressRecord> openForReading(const std::string& player = "") {
    return ProgressRecord::openForReading(file, player);
  }
  std::vector<std::string> names() {
    std::vector<std::string> kept;
    for (const NamedPlayer& child : openForReading()->namedPlayers()) kept.push_back(child.name);
    return kept;
  }
  // The rows of every table that names a player, under `player`.
  std::int64_t rowsOf(const std::string& player) {
    // Asks the tables directly, past the record, so that rows left behind under an old name are
    // counted even where the record would no longer show them.
    SqliteDatabase db(file, SqliteDatabase::Access::ReadWrite);
    std::int64_t rows = 0;
    for (const char* table : {"answers", "fact_totals", "fact_reviews", "player_settings"}) {
      // SQL cannot bind a table name, so it is joined into the text; the player is bound as a
      // value.
      SqliteStatement count(
          db, (std::string("SELECT count(*) FROM ") + table + " WHERE player = ?1").c_str());
      count.bind(1, player);
      count.step();
      rows += count.number(0);
    }
    // This table calls its column `name` and not `player`, so it is counted apart from the other
    // four.
    SqliteStatement child(db, "SELECT count(*) FROM players WHERE name = ?1");
    child.bind(1, player);
    child.step();
    return rows + child.number(0);
  }
  // Other exceptions pass through and fail the test as unexpected.
  static NameRefusal refusalOf(const std::function<void()>& change) {
    try {
      change();
    } catch (const PlayerNameError& error) {
      return error.refusal();
    }
    ADD_FAILURE() << "the name was taken";
    // Reached once the test has already failed; the value is there because something must be
    // returned.
    return NameRefusal::Empty;
  }
  TempFolder folder;
  std::filesystem::path file = folder.path() / "zorvik" / "progress.sqlite";
};

TEST_F(Players, AreAddedTrimmedAndFoundInAnyCaseEachWithAPictureOfTheirOwn) {
  auto record = openForReading();
  EXPECT_EQ(record->addPlayer("  Анна\t"), "Анна");
  EXPECT_EQ(record->addPlayer("Ivan"), "Ivan");
  EXPECT_EQ(record->findPlayer("АННА"), "Анна");
  EXPECT_EQ(record->findPlayer(" анна "), "Анна");
  EXPECT_EQ(record->findPlayer("Anna"), std::nullopt);
  EXPECT_EQ(record->findPlayer(""), std::nullopt);

  const std::vector<NamedPlayer> children = openForReading()->namedPlayers();
  ASSERT_EQ(children.size(), 2u);
  EXPECT_EQ(children[0].name, "Ivan");  // by the bytes of the names
  EXPECT_EQ(children[1].name, "Анна");
  // Pictures follow the order of adding, not of the names: Анна came first and has 0, Ivan has 1.
  EXPECT_EQ(children[0].picture, (PlayerPicture{.packPicture = 1, .ownJpeg = {}}));
  EXPECT_EQ(children[1].picture, (PlayerPicture{.packPicture = 0, .ownJpeg = {}}));
  EXPECT_FALSE(openForReading()->hasNamelessAnswers());
}

// A class of more children than the pack has pictures: the 41st shares the
// first picture, and no picture is held twice before every one is held once.
TEST_F(Players, TakeThePictureTheFewestChildrenHave) {
  auto record = openForReading();
  // The names run from "Child 100" to "Child 140", all of one length, so their byte order is also
  // the order of adding.
  for (int i = 0; i < 41; ++i) record->addPlayer("Child " + std::to_string(100 + i));
  std::vector<int> holders(40);
  // at() throws for a picture outside 0 to 39, where [] would write past the vector.
  for (const NamedPlayer& child : record->namedPlayers()) ++holders.at(child.picture.packPicture);
  // The first 40 children take pictures 0 to 39 once each; then all are level and the 41st gets 0
  // again, which leaves 39 pictures with one holder.
  EXPECT_EQ(holders[0], 2);
  EXPECT_EQ(std::count(holders.begin(), holders.end(), 1), 39);
}

// Every refusal leaves the file as it was, and a record that has no file yet
// without one.
TEST_F(Players, ARefusedNameChangesNothing) {
  openForReading()->addPlayer("Anna");
  openForWriting("Anna")->add(answer(2, 3, 6, 900, At));
  // The whole file as bytes, so even a write that leaves every row the same can show up as a
  // change.
  const std::string before = readAll(file);
  struct Case {
    const char* what;
    std::function<void(ProgressRecord&)> change;
    NameRefusal refusal;
  };
  const Case cases[] = {
      {"add, empty", [](ProgressRecord& r) { r.addPlayer(" \t "); }, NameRefusal::Empty},
      {"add, too long", [](ProgressRecord& r) { r.addPlayer(std::string(41, 'x')); },
       NameRefusal::TooLong},
      {"add, tab", [](ProgressRecord& r) { r.addPlayer("An\tna"); }, NameRefusal::ControlCharacter},
      {"add, bytes", [](ProgressRecord& r) { r.addPlayer("An\xFF"); }, NameRefusal::NotText},
      {"add, taken", [](ProgressRecord& r) { r.addPlayer("ANNA"); }, NameRefusal::Taken},
      {"rename, not there", [](ProgressRecord& r) { r.renamePlayer("Ivan", "Petro"); },
       NameRefusal::NotThere},
      {"rename, to empty", [](ProgressRecord& r) { r.renamePlayer("Anna", ""); },
       NameRefusal::Empty},
      {"picture, not there", [](ProgressRecord& r) { r.setPlayerPicture("Ivan", {}); },
       NameRefusal::NotThere},
      {"give, not there", [](ProgressRecord& r) { r.giveNamelessAnswersTo("Ivan"); },
       NameRefusal::NotThere},
      {"remove, not there", [](ProgressRecord& r) { r.removePlayer("Ivan", At); },
       NameRefusal::NotThere},
      {"switch, not there", [](ProgressRecord& r) { r.switchToPlayer("Ivan"); },
       NameRefusal::NotThere},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new record for each case, so that nothing one refusal leaves in memory can affect the
    // next.
    auto record = openForReading();
    EXPECT_EQ(refusalOf([&] { c.change(*record); }), c.refusal);
    EXPECT_TRUE(readAll(file) == before);
  }
  // Removing makes a copy first, so the name has to be looked up before that, or a refused removal
  // would leave a file behind.
  EXPECT_EQ(filesBeside(file), std::vector<std::string>{"progress.sqlite"}) << "and no copy";

  // Neither the folder nor the file exists: the name must be checked before anything is created
  // for it.
  const std::filesystem::path none = folder.path() / "none" / "progress.sqlite";
  EXPECT_THROW(ProgressRecord::openForReading(none, "")->addPlayer(""), PlayerNameError);
  EXPECT_FALSE(std::filesystem::exists(none.parent_path()));
}

TEST_F(Players, OpeningUnderANameInAnotherCasePlaysAsThatChildAndANewNameAddsOne) {
  openForWriting("Анна")->add(answer(3, 4, 12, 1000, At));
  // The name is trimmed and matched in any case, and the record then plays under the spelling
  // first kept. Both answers therefore count for one child, which makes 2.
  auto again = openForWriting(" анна ");
  EXPECT_EQ(again->player(), "Анна");
  again->add(answer(3, 4, 12, 1000, At + 1000));
  EXPECT_EQ(fact(openForReading("АННА")->facts(), 3, 4).answers, 2);
  EXPECT_EQ(openForReading("АННА")->player(), "Анна");
  EXPECT_EQ(openForReading("Nobody")->player(), "Nobody") << "read as a player without answers";

  EXPECT_EQ(openForWriting("Ivan")->player(), "Ivan");
  // "Nobody" is missing here: opening for reading under an unknown name keeps no child, while
  // opening for writing added Ivan.
  EXPECT_EQ(names(), (std::vector<std::string>{"Ivan", "Анна"}));
  EXPECT_THROW(openForWriting("An\nna"), PlayerNameError);

  auto record = openForReading();
  record->switchToPlayer("анна");
  EXPECT_EQ(record->player(), "Анна");
  EXPECT_EQ(fact(record->facts(), 3, 4).answers, 2);
  // The empty name is a player to switch to, though it is refused as the name of a child.
  record->switchToPlayer("");
  EXPECT_EQ(fact(record->facts(), 3, 4).answers, 0);
}

TEST_F(Players, ARenameCarriesEveryAnswerSettingAndPicture) {
  {
    auto anna = openForWriting("Anna");
    anna->setTimeLimitMs(YoungChildLimitMs);
    // A wrong answer and then the right one to the same fact, so the totals and the review hold
    // more than a single success when the rename carries them over.
    anna->add(answer(7, 8, 54, 4000, At));
    anna->add(answer(7, 8, 56, 3000, At + 1000));
  }
  openForWriting("Ivan")->add(answer(2, 2, 4, 900, At));
  // The length is given because the bytes contain a NUL, at which a plain literal would end. A
  // picture cut short there would fail the comparison after the rename.
  const PlayerPicture photo{.packPicture = 5, .ownJpeg = std::string("\xFF\xD8\0\xFF\xD9", 5)};
  openForReading()->setPlayerPicture("anna", photo);
  const auto before = openForReading("Anna");
  const std::vector<FactSummary> facts = before->facts();
  const std::vector<FactReview> reviews = before->reviews();

  auto record = openForReading("Anna");
  // Ivan is there already in another case. The refusal must leave Anna under her name, as the next
  // line renames her.
  EXPECT_EQ(refusalOf([&] { record->renamePlayer("Anna", "IVAN"); }), NameRefusal::Taken);
  record->renamePlayer("anna", "  Ганна ");
  EXPECT_EQ(record->player(), "Ганна") << "the record follows its own player";
  EXPECT_EQ(record->findPlayer("Anna"), std::nullopt);
  // No table may keep a row under the old name, or a later child called Anna would inherit it.
  EXPECT_EQ(rowsOf("Anna"), 0);

  const auto renamed = openForReading("Ганна");
  EXPECT_EQ(renamed->facts(), facts);
  EXPECT_EQ(renamed->reviews(), reviews);
  EXPECT_EQ(renamed->timeLimitMs(), YoungChildLimitMs);
  // Index 1, because Ivan sorts before the Cyrillic name by bytes.
  EXPECT_EQ(renamed->namedPlayers().at(1).picture, photo);

  // The same child in another case is a rename too.
  record->renamePlayer("ганна", "ГАННА");
  // A new spelling of the same name must not be refused as taken by the child who is being
  // renamed.
  EXPECT_EQ(names(), (std::vector<std::string>{"Ivan", "ГАННА"}));
  EXPECT_EQ(openForReading("ганна")->facts(), facts);
  EXPECT_EQ(fact(openForReading("Ivan")->facts(), 2, 2).answers, 1);
}

// The answers a child gave before the family named them are judged with the
// child's own as if all had been given under one name.
TEST_F(Players, TheNamelessAnswersGivenToAChildAreJudgedTogetherWithTheChilds) {
  // Fact 6 x 7 gets a wrong and a right answer here and a right one from Anna two days later; 6 x
  // 8 gets one from each. Judged apart, either half would give another history than the whole.
  const RecordedAnswer nameless[] = {answer(6, 7, 48, 1500, At), answer(6, 7, 42, 2000, At + 500),
                                     answer(6, 8, 48, 1000, At + DayMs)};
  const RecordedAnswer named[] = {answer(6, 7, 42, 1000, At + 2 * DayMs),
                                  answer(6, 8, 48, 900, At + 2 * DayMs + 3000)};
  {
    auto unnamed = openForWriting();
    // The two players have different limits, so the outcome shows which of them the merged answers
    // are judged by.
    unnamed->setTimeLimitMs(TypedAnswerLimitMs);
    for (const RecordedAnswer& a : nameless) unnamed->add(a);
    auto anna = openForWriting("Anna");
    anna->setTimeLimitMs(YoungChildLimitMs);
    for (const RecordedAnswer& a : named) anna->add(a);
  }
  // The record to compare with: the same five answers in order of time, all given by Anna under
  // her own limit.
  const std::filesystem::path together = folder.path() / "together.sqlite";
  {
    auto one = ProgressRecord::openForWriting(together, "Anna", [](auto&) {});
    one->setTimeLimitMs(YoungChildLimitMs);
    for (const RecordedAnswer& a : nameless) one->add(a);
    for (const RecordedAnswer& a : named) one->add(a);
  }
  EXPECT_TRUE(openForReading()->hasNamelessAnswers());

  openForReading()->giveNamelessAnswersTo("ANNA");
  const auto oneChild = ProgressRecord::openForReading(together, "Anna");
  const auto anna = openForReading("Anna");
  // Equal totals could come from adding up the two halves; equal reviews below need the answers
  // judged as one sequence.
  EXPECT_EQ(anna->facts(), oneChild->facts());
  EXPECT_EQ(anna->reviews(), oneChild->reviews());
  EXPECT_EQ(anna->timeLimitMs(), YoungChildLimitMs) << "the child's own limit wins";
  EXPECT_FALSE(anna->hasNamelessAnswers());
  EXPECT_EQ(rowsOf(""), 0);
}

TEST_F(Players, WithoutSettingsOfItsOwnAChildIsGivenTheNamelessPlayersSettings) {
  openForWriting()->setTimeLimitMs(NoTimeLimit);
  openForReading()->addPlayer("Anna");
  openForReading()->giveNamelessAnswersTo("Anna");
  EXPECT_EQ(openForReading("Anna")->timeLimitMs(), NoTimeLimit);
  // The setting was moved and not copied, so the nameless player is back at the default.
  EXPECT_EQ(openForReading("")->timeLimitMs(), DefaultTimeLimitMs);
}

TEST_F(Players, ARemovedChildLeavesACopyBesideTheRecordFirst) {
  // The copy's file name carries the day of `At`, which depends on the time zone. tzset() makes
  // the C library take up the new TZ, so the date expected below holds on any machine.
  setenv("TZ", "UTC", 1);
  tzset();
  openForWriting("Anna")->add(answer(4, 4, 16, 800, At));
  openForWriting("Anna")->setTimeLimitMs(YoungChildLimitMs);
  openForWriting("Ivan")->add(answer(5, 5, 25, 700, At));
  openForWriting()->add(answer(9, 9, 81, 700, At));
  // Taken before the removal, to compare with what the copy holds.
  const std::vector<FactReview> annasReviews = openForReading("Anna")->reviews();

  auto record = openForReading("Anna");
  const std::filesystem::path copy = record->removePlayer("anna", At);
  EXPECT_EQ(copy, file.parent_path() / "Anna-2026-12-14.sqlite");
  // The record was open as the child now gone, so it falls back to the nameless player.
  EXPECT_EQ(record->player(), "");
  EXPECT_EQ(rowsOf("Anna"), 0);
  EXPECT_EQ(names(), std::vector<std::string>{"Ivan"});
  EXPECT_EQ(fact(openForReading("Ivan")->facts(), 5, 5).answers, 1);
  EXPECT_EQ(fact(openForReading("")->facts(), 9, 9).answers, 1);

  const auto copied = ProgressRecord::openForReading(copy, "Anna");
  EXPECT_EQ(copied->reviews(), annasReviews);
  EXPECT_EQ(copied->timeLimitMs(), YoungChildLimitMs);
  // The copy holds Anna's rows and no one else's: neither Ivan nor the nameless answer went along.
  EXPECT_EQ(copied->players(), std::vector<std::string>{"Anna"});
  ASSERT_EQ(copied->namedPlayers().size(), 1u);
  EXPECT_EQ(copied->namedPlayers()[0].name, "Anna");

  // A child of the same name removed the same day does not go over the first copy.
  openForWriting("Anna")->add(answer(2, 2, 4, 800, At));
  // One second later is still the same day, so the name is already in use and the copy gets "-2"
  // at its end.
  EXPECT_EQ(openForReading()->removePlayer("Anna", At + 1000),
            file.parent_path() / "Anna-2026-12-14-2.sqlite");
  EXPECT_EQ(ProgressRecord::openForReading(copy, "Anna")->reviews(), annasReviews);

  // A name that cannot all be in a file name.
  openForReading()->addPlayer("A/B: \"C\"");
  // The slash, the colon and both quotes each become "-" and the blank stays: A/B: "C" gives A-B-
  // -C-, followed by "-" and the date. The spelling is the one kept, not the one typed here.
  EXPECT_EQ(openForReading()->removePlayer("a/b: \"c\"", At).filename(),
            "A-B- -C--2026-12-14.sqlite");
}

TEST_F(Players, ARecordInMemoryKeepsAChildItCannotCopy) {
  openForWriting("Anna")->add(answer(4, 4, 16, 800, At));
  // Built from the file's bytes, this record has no folder to put a copy in.
  const auto copy = ProgressRecord::openCopyForWriting(readAll(file), "");
  // The copy comes before the deletion, so its failure must leave the child and the answers in
  // place, as the lines below check.
  EXPECT_THROW(copy->removePlayer("Anna", At), std::system_error);
  ASSERT_EQ(copy->namedPlayers().size(), 1u);
  copy->switchToPlayer("Anna");
  EXPECT_EQ(fact(copy->facts(), 4, 4).answers, 1);
}

TEST_F(Players, APictureIsOneOfThePacksOrTheParentsOwn) {
  auto record = openForReading();
  record->addPlayer("Anna");
  record->setPlayerPicture("Anna", {.packPicture = 39, .ownJpeg = "jpeg"});
  // The parents' own picture is kept beside the pack's number, so clearing it below brings back
  // picture 39.
  EXPECT_EQ(record->namedPlayers()[0].picture, (PlayerPicture{39, "jpeg"}));
  record->setPlayerPicture("Anna", {.packPicture = 39, .ownJpeg = {}});
  EXPECT_EQ(record->namedPlayers()[0].picture, (PlayerPicture{39, {}}));
  // 0 to 39 are allowed, so 40 and -1 are the first values out of range on either side.
  EXPECT_THROW(record->setPlayerPicture("Anna", {.packPicture = 40, .ownJpeg = {}}),
               std::out_of_range);
  EXPECT_THROW(record->setPlayerPicture("Anna", {.packPicture = -1, .ownJpeg = {}}),
               std::out_of_range);
  // A damaged disk may leave any number.
  SqliteDatabase(file, SqliteDatabase::Access::ReadWrite)
      .execute("UPDATE players SET pack_picture = 40");
  EXPECT_THROW(openForReading()->namedPlayers(), SqliteError);
}

// A record from before the game kept its children names them by its answers
// and settings, as they were typed; read, it is not written; written, it
// keeps them, a name typed once in another case (`--player анна`, then
// `--player Анна`) merged into the child as first spelt, and every answer of
// both judged again together.
TEST_F(Players, AnOlderRecordNamesItsChildrenByItsAnswers) {
  {
    auto anna = openForWriting("анна");
    anna->setTimeLimitMs(YoungChildLimitMs);
    anna->add(answer(3, 4, 12, 1000, At));
    openForWriting("Ivan")->add(answer(2, 2, 4, 900, At + 5000));
    openForWriting("")->add(answer(2, 2, 4, 900, At + 6000));
  }
  const std::filesystem::path together = folder.path() / "together.sqlite";
  {
    // What the merge must come to: the answers of both spellings given under the first one, in
    // order of time.
    auto one = ProgressRecord::openForWriting(together, "анна", [](auto&) {});
    one->setTimeLimitMs(YoungChildLimitMs);
    one->add(answer(3, 4, 12, 1000, At));
    one->add(answer(3, 4, 11, 2000, At + DayMs));
    one->add(answer(3, 5, 15, 1000, At + DayMs + 4000));
  }
  {
    // As the game of the schema before wrote them: the second spelling's
    // answers, totals, schedule and setting, and a child with a setting only.
    SqliteDatabase db(file, SqliteDatabase::Access::ReadWrite);
    // Without the table and with the lower version number, the record is taken for one from before
    // children were kept.
    db.execute("DROP TABLE players; PRAGMA user_version = 4");
    const std::int64_t day = At + DayMs;
    // One wrong answer, 11 for 3 x 4, and one right, 15 for 3 x 5. They are written by SQL because
    // the record itself would file them under the first spelling.
    for (const auto& [a, b, given, ms, at] :
         {std::tuple{3, 4, 11, 2000, day}, std::tuple{3, 5, 15, 1000, day + 4000}}) {
      SqliteStatement row(db, record_queries::AddAnswer);
      row.bind(1, std::string("Анна"));
      row.bind(2, at);
      row.bind(3, 1);
      row.bind(4, a);
      row.bind(5, b);
      // The right answer is worked out from the factors: 11 == 12 stores false and 15 == 15 stores
      // true.
      row.bind(6, given);
      row.bind(7, given == a * b);
      row.bind(8, ms);
      row.step();
      SqliteStatement totals(db, record_queries::CountAnswer);
      totals.bind(1, std::string("Анна"));
      totals.bind(2, a);
      totals.bind(3, b);
      totals.bind(4, given == a * b);
      totals.bind(5, at);
      totals.step();
    }
    // These review rows are filler made from the totals, not judged from the answers. Merely
    // carrying them over would fail the comparison of reviews below, so they have to be worked out
    // again.
    db.execute(
        "INSERT INTO fact_reviews SELECT 'Анна', factor_a, factor_b, answers, last_answered, 1, "
        "0, 0, 0, 0, 0, 0, 0, 0 FROM fact_totals WHERE player = 'Анна';"
        "INSERT INTO player_settings VALUES ('Анна', 3000), (' Bob', 12000)");
  }
  const std::string before = readAll(file);
  auto read = openForReading("АННА");
  EXPECT_EQ(read->player(), "анна");
  const std::vector<NamedPlayer> named = read->namedPlayers();
  // " Bob" counts by a setting alone, the two spellings of Анна count as one child, and the
  // nameless player is not a child.
  ASSERT_EQ(named.size(), 3u);
  EXPECT_EQ(named[0].name, " Bob");
  EXPECT_EQ(named[1].name, "Ivan");
  EXPECT_EQ(named[2].name, "анна");
  EXPECT_EQ(read->findPlayer(" bob"), " Bob");
  EXPECT_TRUE(read->hasNamelessAnswers());
  EXPECT_TRUE(readAll(file) == before) << "read, an older record is not written";

  auto written = openForWriting("АННА");
  EXPECT_EQ(written->player(), "анна");
  std::vector<NamedPlayer> kept = written->namedPlayers();
  EXPECT_EQ(kept.size(), 3u);
  // Both sizes bound the loop, because a failed EXPECT_EQ on the size does not stop the test.
  for (std::size_t i = 0; i < kept.size() && i < named.size(); ++i) {
    EXPECT_EQ(kept[i].name, named[i].name);
    // The pictures shown while the record was only read must be the ones it stores, or the
    // children's pictures would change at the first write.
    EXPECT_EQ(kept[i].picture, named[i].picture);
    EXPECT_EQ(kept[i].picture.packPicture, static_cast<int>(i));
  }
  const auto oneChild = ProgressRecord::openForReading(together, "анна");
  EXPECT_EQ(written->facts(), oneChild->facts());
  EXPECT_EQ(written->reviews(), oneChild->reviews());
  // The second spelling came with a limit of 3000, which has to give way.
  EXPECT_EQ(written->timeLimitMs(), YoungChildLimitMs) << "the first spelling's own limit";
  EXPECT_EQ(rowsOf("Анна"), 0);
  // A name kept with a blank at its end, as an older game took it, can be put right.
  written->renamePlayer(" Bob", "Bob");
  // The 12000 stored for " Bob" is this limit, so the setting has followed the child to the
  // trimmed name.
  EXPECT_EQ(openForReading("bob")->timeLimitMs(), YoungChildLimitMs);
  EXPECT_EQ(fact(openForReading("")->facts(), 2, 2).answers, 1);
}

}  // namespace
}  // namespace zorvik::testing
