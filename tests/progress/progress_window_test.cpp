// The parent's window, offscreen, on a real record: empty, and full.

#include "progress_view/progress_window.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QPixmap>
#include <QTest>
#include <cstdlib>
#include <sstream>

#include "exports/export_progress.h"
#include "exports/export_record.h"
#include "progress_view/save_dialog_folder.h"
#include "record/record_id.h"
#include "record/record_queries.h"
#include "record/sqlite_database.h"
#include "settings/class_folder_setting.h"
#include "tests/progress/record_helpers.h"
#include "tests/support/temp_folder.h"

namespace zorvik::testing {
namespace {

// Chooses a time limit in the window's list, as the parent does.
void choose(TimeLimitChoice& choice, std::int64_t limitMs) {
  // The limit is kept as the item's data, so it is looked up as qint64. A limit missing from the
  // list would give index -1 and leave the list with nothing chosen.
  const int index = choice.findData(QVariant::fromValue<qint64>(limitMs));
  choice.setCurrentIndex(index);
  // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so it is sent
  // by hand here. Without it a window listening for the parent's choice would not hear of it.
  emit choice.activated(index);
}

// Each test gets a new fixture and so its own temporary folder, with no record in it until a
// writer makes one. The tests write answers through writer() and look at them through open(), two
// separate connections to one file, all judged against the same fixed Now.
class ProgressView : public ::testing::Test {
 protected:
  // The record is opened for reading only, so a test may call this before there is a file. The
  // clock is replaced before the reload, and the lambda holds the fixture's this, so the window
  // must not outlive the test.
  std::unique_ptr<ProgressWindow> open(Language language = Language::English,
                                       const std::string& player = "") {
    auto window =
        std::make_unique<ProgressWindow>(ProgressRecord::openForReading(file, player), language);
    window->now = [this] { return Now; };
    window->reload(Now);
    return window;
  }
  // Every call opens a new connection. In writer()->add(...) it is closed again at the end of that
  // statement; a test that needs the game to stay open beside the window keeps the pointer.
  std::unique_ptr<ProgressRecord> writer(const std::string& player = "") {
    return ProgressRecord::openForWriting(file, player, [](auto&) {});
  }
  // Reads the colour the cell's palette really has, to be compared with what FactGrid::fillOf
  // gives for the expected state.
  QColor fillOf(ProgressWindow& window, int a, int b) {
    return window.grid().cell(a, b).palette().color(QPalette::Window);
  }
  // Noon today, local time: the day's answers stay on the day.
  const std::int64_t Now = QDateTime(QDate(2026, 12, 14), QTime(12, 0)).toMSecsSinceEpoch();
  // In milliseconds, 86,400,000. The LL makes the product 64 bits wide, so multiples of it do not
  // overflow: 25 days would already be too many for a 32-bit int.
  static constexpr std::int64_t Day = 24LL * 60 * 60 * 1000;
  TempFolder folder;
  // Built from folder, so it must stay declared after it: members are initialised in the order of
  // their declaration. This only names the path and creates nothing.
  std::filesystem::path file = folder.path() / "progress.sqlite";
};

TEST_F(ProgressView, AnEmptyRecordSaysWhatWillAppear) {
  auto window = open();
  EXPECT_FALSE(window->emptyNote().isHidden());
  EXPECT_TRUE(window->emptyNote().text().startsWith("No answers yet."))
      << window->emptyNote().text().toStdString();
  // The grid has the tables of 2 to 9, each times 1 to 9, which makes 72 cells. A fact without
  // answers shows an empty text rather than a 0.
  for (int a = 2; a <= 9; ++a) {
    for (int b = 1; b <= 9; ++b) {
      const QLabel& cell = window->grid().cell(a, b);
      EXPECT_EQ(cell.text(), "");
      EXPECT_EQ(cell.palette().color(QPalette::Window), FactGrid::fillOf(FactState::NotAsked));
    }
  }
  EXPECT_TRUE(window->needsPractice().isHidden());
  EXPECT_FALSE(window->forgetButton().isEnabled());
  // Looking at a record that is not there must not create one: open() and the reload leave the
  // folder without the file.
  EXPECT_FALSE(std::filesystem::exists(file));
}

// One record holds a fact for each state, and the window is then checked part by part: cells,
// practice list, other languages and daily bars. The counts of the bars depend on every answer
// added here, so a new answer also changes the expected days further down.
TEST_F(ProgressView, AFullRecordShowsEveryFactPracticeAndDays) {
  {
    auto record = writer();
    // Five wrong answers, 1 ms apart and three days back. Only the first counts as a first try;
    // the four after it are retries, which is why the practice list later says 1 of the last 1.
    for (int i = 0; i < 5; ++i) record->add(answer(7, 8, 54, 4000, Now - 3 * Day + i));
    // Five quick right answers, but all on one day, so the fact is Known and not yet Mastered.
    for (int i = 0; i < 5; ++i) record->add(answer(3, 3, 9, 900, Now - i));
    record->add(answer(6, 4, 20, 3000, Now - 10));
    // The right answer comes 1 ms after the wrong one and is therefore a retry. It does not lift 6
    // × 4 out of Learning.
    record->add(answer(6, 4, 24, 2000, Now - 9));
    // The table of 2 known well, practised a little on each of nine days.
    for (int b = 1; b <= 9; ++b) {
      // Puts b answers on the day 5 + b days back: one answer to 2 × 1 six days ago, up to nine
      // answers to 2 × 9 fourteen days ago. Each day gets a different count, so a bar in the wrong
      // place would show.
      for (int i = 0; i < b; ++i) record->add(answer(2, b, 2 * b, 1200, Now - (5 + b) * Day + i));
    }
    // Right, but slower than the 6 s limit; and quick on two days.
    for (int i = 0; i < 2; ++i) record->add(answer(5, 5, 25, 8000, Now - 20 + i));
    // The whole-number division i / 2 gives 0, 0, 1, 1, so two answers fall two days back and two
    // fall yesterday. Being quick on two different days is what makes 4 × 4 Mastered, where 3 × 3
    // is only Known.
    for (int i = 0; i < 4; ++i) record->add(answer(4, 4, 16, 1500, Now - (2 - i / 2) * Day + i));
  }
  // The writer's block has ended, so its connection is closed and the window reads a finished
  // record.
  auto window = open();
  EXPECT_TRUE(window->emptyNote().isHidden());

  const QLabel& wrongCell = window->grid().cell(7, 8);
  EXPECT_EQ(wrongCell.text(), "5");
  EXPECT_EQ(wrongCell.toolTip(),
            "7 × 8 = 56: learning; 5 answers, 0 right, 5 wrong; median answer time 4.0 s");
  EXPECT_EQ(wrongCell.accessibleName(), "7 × 8, learning, 5 answers");
  struct Shown {
    int factorA;
    int factorB;
    FactState state;
  };
  // The expected colours and marks come from FactGrid itself. So this loop pins down which state
  // each fact has and that fill, ink and mark agree on it, not which colours are used.
  for (const Shown& shown : {Shown{7, 8, FactState::Learning}, Shown{6, 4, FactState::Learning},
                             Shown{5, 5, FactState::Slow}, Shown{3, 3, FactState::Known},
                             Shown{4, 4, FactState::Mastered}, Shown{9, 9, FactState::NotAsked}}) {
    const QLabel& cell = window->grid().cell(shown.factorA, shown.factorB);
    EXPECT_EQ(cell.palette().color(QPalette::Window), FactGrid::fillOf(shown.state))
        << shown.factorA << " × " << shown.factorB;
    EXPECT_EQ(cell.palette().color(QPalette::WindowText), FactGrid::inkOf(shown.state));
    EXPECT_EQ(window->grid().mark(shown.factorA, shown.factorB).text(),
              FactGrid::markOf(shown.state));
  }
  EXPECT_EQ(window->grid().cell(9, 9).accessibleName(), "9 × 9, not asked yet, 0 answers");

  // Wrong at the first try, then the retries; learning first, then slow.
  EXPECT_EQ(window->needsPractice().text(),
            "7 × 8: wrong at 1 of the last 1 first tries\n"
            "6 × 4: wrong at 1 of the last 1 first tries\n"
            "5 × 5: right but slow");
  // The window made here lives until the end of the whole statement, long enough for the reference
  // that cell() returns.
  EXPECT_EQ(open(Language::Ukrainian)->grid().cell(7, 8).accessibleName(),
            "7 × 8, вчить, 5 відповідей");
  // The decimal comma of the window's language, whatever the machine's locale.
  const struct {
    Language language;
    QString median;
  } medians[] = {{Language::Ukrainian, "; медіанний час відповіді 4,0 с"},
                 {Language::Russian, "; медианное время ответа 4,0 с"}};
  for (const auto& m : medians) {
    // toolTip() returns a string of its own, so the text is still there after the temporary window
    // is gone.
    const QString shown = open(m.language)->grid().cell(7, 8).toolTip();
    EXPECT_TRUE(shown.endsWith(m.median)) << shown.toStdString();
  }

  // The last element is today and each one before it is a day earlier. Days without answers stay
  // 0, here the days four and five back.
  std::vector<std::int64_t> days(PracticeChart::Days, 0);
  // Today's nine are five for 3 × 3, two for 6 × 4 and two for 5 × 5. Wrong answers and retries
  // count as answers too.
  days[PracticeChart::Days - 1] = 9;
  days[PracticeChart::Days - 2] = 2;
  days[PracticeChart::Days - 3] = 2;
  days[PracticeChart::Days - 4] = 5;
  // The same days as in the loop that added the table of 2: for b = 1 the index is Days - 7, six
  // days before today.
  for (int b = 1; b <= 9; ++b) days[static_cast<std::size_t>(PracticeChart::Days - 1 - 5 - b)] = b;
  EXPECT_EQ(window->chart().answersPerDay(), days);

  // Saves a picture of the window only when the variable names a file; no check depends on it.
  if (const char* screenshot = std::getenv("ZORVIK_SAVE_SCREENSHOT")) {
    window->grab().save(QString::fromLocal8Bit(screenshot));
  }
}

// Under each week's first bar its date, in the window's language.
TEST_F(ProgressView, TheDailyBarsAreDatedOnMondays) {
  // The places of the labels below are counted back from today and are right only while Now is a
  // Monday. If Now is moved, the test stops here instead of failing with a puzzling list.
  ASSERT_EQ(QDateTime::fromMSecsSinceEpoch(Now).date().dayOfWeek(), Qt::Monday);
  const struct {
    Language language;
    QStringList mondays;
  } cases[] = {
      {Language::English, {"23 Nov", "30 Nov", "7 Dec", "14 Dec"}},
      {Language::Ukrainian, {"23 лист.", "30 лист.", "7 груд.", "14 груд."}},
      {Language::Russian, {"23 нояб.", "30 нояб.", "7 дек.", "14 дек."}},
  };
  for (const auto& c : cases) {
    // Days that are not Mondays keep an empty label, so the comparison also fails when a date
    // appears under any other bar.
    std::vector<QString> expected(PracticeChart::Days);
    for (int week = 0; week < 4; ++week) {
      // Week 3 is today's bar, Days - 1, with 14 Dec; week 0 is 21 bars earlier, Days - 22, with
      // 23 Nov.
      expected[static_cast<std::size_t>(PracticeChart::Days - 1 - 7 * (3 - week))] =
          c.mondays[week];
    }
    EXPECT_EQ(open(c.language)->chart().dateLabels(), expected)
        << c.mondays.join(' ').toStdString();
  }
}

TEST_F(ProgressView, AChosenTimeLimitIsThePlayersAndJudgesTheGridAtOnce) {
  // Two right answers of 8 s each: too slow for the 6 s default, quick enough for 12 s. That makes
  // the state depend on the limit alone.
  for (int i = 0; i < 2; ++i) writer("Anna")->add(answer(5, 5, 25, 8000, Now - 20 + i));
  auto window = open(Language::English, "Anna");
  TimeLimitChoice& limit = window->timeLimit();
  QStringList choices;
  for (int i = 0; i < limit.count(); ++i) choices << limit.itemText(i);
  EXPECT_EQ(choices, (QStringList{"3 s", "6 s (default)", "12 s", "no limit"}));
  EXPECT_EQ(limit.currentText(), "6 s (default)");
  EXPECT_EQ(fillOf(*window, 5, 5), FactGrid::fillOf(FactState::Slow));

  // The expected state goes Known, Slow, Known, so each choice has to change the colour. A grid
  // that was not judged again would fail at the next case.
  const struct {
    std::int64_t limitMs;
    FactState state;
  } cases[] = {{YoungChildLimitMs, FactState::Known},
               {TypedAnswerLimitMs, FactState::Slow},
               {NoTimeLimit, FactState::Known}};
  for (const auto& c : cases) {
    choose(limit, c.limitMs);
    EXPECT_EQ(fillOf(*window, 5, 5), FactGrid::fillOf(c.state)) << c.limitMs;
    // Read through a new connection, which shows that the limit has reached the file and is not
    // only held by the window.
    EXPECT_EQ(ProgressRecord::openForReading(file, "Anna")->timeLimitMs(), c.limitMs);
  }
  // The limit is stored for each player: Anna's choices leave the nameless player at the default.
  EXPECT_EQ(ProgressRecord::openForReading(file, "")->timeLimitMs(), DefaultTimeLimitMs);
  // A window opened later starts with the stored limit, here the last one chosen in the loop.
  EXPECT_EQ(open(Language::Ukrainian, "Anna")->timeLimit().currentText(), "без обмеження");
}

// Today's records are of the first version: opening the window, and the
// window's looking for news, leave such a file as it is.
TEST_F(ProgressView, AFirstVersionRecordIsWrittenOnlyWhenTheLimitChanges) {
  {
    // The old file is built with plain SQL, since opening it for writing through ProgressRecord is
    // not what is being tested. The block closes the connection before the file's bytes are read.
    SqliteDatabase db(file, SqliteDatabase::Access::ReadWriteCreate);
    db.execute(record_queries::CreateSchemaVersion1);
    db.execute("PRAGMA user_version = 1");
    // Plain inserts go round ProgressRecord::add, so the row of totals is written by hand along
    // with the two answers it stands for.
    db.execute(
        "INSERT INTO answers VALUES (1, '', 1797260400000, 1, 5, 5, 25, 1, 8000);"
        "INSERT INTO answers VALUES (2, '', 1797260401000, 1, 5, 5, 25, 1, 8000);"
        "INSERT INTO fact_totals VALUES ('', 5, 5, 2, 2, 1797260401000, 2, 3);");
  }
  // The whole file is kept as bytes, so even a change of its version number or header would be
  // noticed.
  const std::string before = readAll(file);
  auto window = open();
  EXPECT_EQ(window->grid().cell(5, 5).text(), "2");
  EXPECT_EQ(fillOf(*window, 5, 5), FactGrid::fillOf(FactState::Slow));
  // Two and a half intervals with the event loop running give the window time to look for news
  // twice.
  QTest::qWait(2 * ProgressWindow::FollowIntervalMs + ProgressWindow::FollowIntervalMs / 2);
  // Choosing the limit already in force is no change and must not write, so the file is compared
  // only after this.
  choose(window->timeLimit(), DefaultTimeLimitMs);
  EXPECT_EQ(readAll(file), before);
  // No -wal or -shm file may be left beside the record either, as a write could leave.
  EXPECT_EQ(filesBeside(file), std::vector<std::string>{"progress.sqlite"});

  // The first real change writes the limit and brings the file to the current schema. The two old
  // answers must survive that, so the cell still says 2.
  choose(window->timeLimit(), YoungChildLimitMs);
  EXPECT_EQ(fillOf(*window, 5, 5), FactGrid::fillOf(FactState::Known));
  EXPECT_EQ(window->grid().cell(5, 5).text(), "2");
  EXPECT_EQ(
      SqliteDatabase(file, SqliteDatabase::Access::ReadWrite).queryNumber("PRAGMA user_version"),
      ProgressRecord::SchemaVersion);
}

TEST_F(ProgressView, ALimitThatCannotBeSavedIsSaidAndTheOneInForceStays) {
  writer()->add(answer(5, 5, 25, 8000, Now));
  auto window = open();
  QStringList said;
  // Collects the messages in a list, so that both their number and their text can be checked.
  window->showProblem = [&](const QString&, const QString& text) { said << text; };
  // Another copy of the game holds the record for longer than a writer waits.
  SqliteDatabase game(file, SqliteDatabase::Access::ReadWrite);
  // Takes SQLite's write lock at once though nothing is written. Others can still read, but the
  // window's attempt to save waits and then fails. COMMIT gives the lock back.
  game.execute("BEGIN IMMEDIATE");
  choose(window->timeLimit(), YoungChildLimitMs);
  game.execute("COMMIT");
  ASSERT_EQ(said.size(), 1);
  EXPECT_EQ(said.last(), "The time for an answer could not be saved: database is locked");
  // choose() has already moved the list to the new limit, so the window must put it back after the
  // failure. Otherwise the list would show one limit while the grid is judged by another.
  EXPECT_EQ(window->timeLimit().shownLimit(), DefaultTimeLimitMs);
  EXPECT_EQ(fillOf(*window, 5, 5), FactGrid::fillOf(FactState::Slow));
}

// The game writes through a connection of its own, as another process does.
TEST_F(ProgressView, FollowsTheRecordWhileTheGamePlaysBesideIt) {
  // Opened before there is any file, so the window must also notice a record that appears later.
  auto window = open();
  const auto shows = [&](const QString& count) {
    // Runs the event loop, and with it the window's timer, until the cell shows the count or five
    // intervals have passed. The cell is read anew at each look.
    return QTest::qWaitFor([&] { return window->grid().cell(6, 7).text() == count; },
                           5 * ProgressWindow::FollowIntervalMs);
  };
  auto game = writer();
  game->add(answer(6, 7, 42, 1000, Now));
  EXPECT_TRUE(shows("1")) << "the record the game made";
  EXPECT_TRUE(window->emptyNote().isHidden());
  // This wrong answer follows a right one, so it is a new first try and not a retry: two first
  // tries, one of them wrong.
  game->add(answer(6, 7, 41, 1000, Now + 1));
  EXPECT_TRUE(shows("2"));
  EXPECT_EQ(window->needsPractice().text(), "6 × 7: wrong at 1 of the last 2 first tries");
  EXPECT_EQ(window->chart().answersPerDay().back(), 2);
  // The window holds nothing that keeps the game from folding its -wal into the file.
  EXPECT_EQ(SqliteDatabase(file, SqliteDatabase::Access::ReadWrite)
                .queryNumber("PRAGMA wal_checkpoint(TRUNCATE)"),
            0);

  // The game's connection is closed before its files are taken away. The empty part stands for the
  // record itself, and removing a -wal or -shm that is not there is no error.
  game.reset();
  for (const char* part : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + part);
  EXPECT_TRUE(shows("")) << "the record removed";
  EXPECT_FALSE(window->emptyNote().isHidden());
  EXPECT_FALSE(window->forgetButton().isEnabled());
}

// The record has answers for Anna and for the player without a name, but none for Ana. The note
// must then name those who have answers, so that a mistyped name is not taken for an empty record.
TEST_F(ProgressView, ANameWithoutAnswersIsSaidWithTheNamesThatHaveThem) {
  writer("Anna")->add(answer(2, 2, 4, 1000, Now));
  writer()->add(answer(2, 2, 4, 1000, Now));
  const struct {
    std::string player;
    Language language;
    QString said;
  } cases[] = {
      {"Ana", Language::English,
       "There are no answers for the name “Ana”. The record has answers for: the player without "
       "a name, “Anna”."},
      {"Ana", Language::Ukrainian,
       "Для імені «Ana» відповідей немає. У записі є відповіді для: гравця без імені, «Anna»."},
      {"Ana", Language::Russian,
       "Для имени «Ana» ответов нет. В записи есть ответы для: игрока без имени, «Anna»."},
  };
  for (const auto& c : cases) {
    auto window = open(c.language, c.player);
    EXPECT_FALSE(window->emptyNote().isHidden());
    EXPECT_EQ(window->emptyNote().text(), c.said);
  }
  // Forgets only the nameless player's answers. Anna's stay, and so the next note lists her alone.
  ProgressRecord::openForReading(file, "")->forget();
  EXPECT_EQ(open()->emptyNote().text(),
            "There are no answers without a player's name. The record has answers for: “Anna”.");
  EXPECT_TRUE(open(Language::English, "Anna")->emptyNote().isHidden());
  EXPECT_TRUE(open(Language::English, "ANNA")->emptyNote().isHidden()) << "the name in any case";
}

TEST_F(ProgressView, PractiseTheseNowStartsARoundForThePlayerInTheWindowsLanguage) {
  // 54 is wrong for 7 × 8, so both players have a fact that needs practice and the button is
  // enabled.
  writer("Anna")->add(answer(7, 8, 54, 3000, Now));
  writer()->add(answer(7, 8, 54, 3000, Now));
  const struct {
    std::string player;
    Language language;
    QStringList arguments;
  } cases[] = {
      {"Anna", Language::Russian, {"--practice", "--player", "Anna", "--language", "ru"}},
      {"", Language::Ukrainian, {"--practice", "--language", "uk"}},
      {"", Language::English, {"--practice", "--language", "en"}},
  };
  for (const auto& c : cases) {
    auto window = open(c.language, c.player);
    QList<QStringList> started;
    // Stands in for starting the game: it notes the arguments and reports success. A player
    // without a name must give no --player at all, rather than one with an empty value.
    window->startGame = [&](const QStringList& arguments) {
      started << arguments;
      return true;
    };
    ASSERT_TRUE(window->practiseButton().isEnabled());
    window->practiseButton().click();
    // A list with exactly one entry, so a click that started the game twice would fail too.
    EXPECT_EQ(started, QList<QStringList>{c.arguments});
  }
  EXPECT_EQ(open(Language::Russian)->practiseButton().text(), "Повторить их сейчас");

  auto window = open();
  QStringList said;
  window->showProblem = [&](const QString&, const QString& text) { said << text; };
  window->startGame = [](const QStringList&) { return false; };
  window->practiseButton().click();
  EXPECT_EQ(said, QStringList{"The game could not be started."});
  // The retry, then two quick first tries: known.
  for (int i = 1; i <= 3; ++i) writer()->add(answer(7, 8, 56, 3000, Now + i));
  // A newly opened window reads the three answers at once; the older one would show them only
  // after its next look for news.
  EXPECT_FALSE(open()->practiseButton().isEnabled()) << "nothing needs practice";
}

TEST_F(ProgressView, ForgetsOnlyOnceConfirmed) {
  writer()->add(answer(2, 2, 4, 1000, Now));
  auto window = open();
  ASSERT_TRUE(window->forgetButton().isEnabled());
  // Answering no must leave the count at 1; the same click after a yes empties the cell.
  window->confirmForget = [] { return false; };
  window->forgetButton().click();
  EXPECT_EQ(window->grid().cell(2, 2).text(), "1");
  window->confirmForget = [] { return true; };
  window->forgetButton().click();
  EXPECT_EQ(window->grid().cell(2, 2).text(), "");
  EXPECT_FALSE(window->emptyNote().isHidden());
  // Asks the record itself through a new connection, so the answers are gone from the file and not
  // just from the window.
  EXPECT_EQ(fact(writer()->facts(), 2, 2).answers, 0);
}

TEST_F(ProgressView, ExportsWhatTheCommandLineExports) {
  writer()->add(answer(5, 6, 30, 1800, At));
  auto window = open();
  const std::filesystem::path csv = folder.path() / "from-window.csv";
  window->chooseExportFile = [&](const QString&) { return QString::fromStdString(csv.string()); };
  window->exportButton().click();
  std::ostringstream expected, errors;
  // With - as the target the command line's export writes into the expected stream. The window's
  // file must match it byte for byte.
  ASSERT_EQ(exportProgress(file, "-", "", expected, errors), 0);
  EXPECT_EQ(readAll(csv), expected.str());
}

TEST_F(ProgressView, AnExportThatFailsKeepsTheOldFileAndSaysWhy) {
  writer()->add(answer(5, 6, 30, 1800, At));
  auto window = open();
  QStringList said;
  window->showProblem = [&](const QString&, const QString& text) { said << text; };
  const std::filesystem::path csv = folder.write("exports/old.csv", {'o', 'l', 'd'});
  // Writing inside makes taken a folder with something in it, and parent_path() gives that folder.
  // As an export target it can never be written as a file.
  const std::filesystem::path taken = folder.write("exports/taken/inside", {'x'}).parent_path();

  window->chooseExportFile = [&](const QString&) { return QString::fromStdString(taken.string()); };
  window->exportButton().click();
  ASSERT_EQ(said.size(), 1);
  EXPECT_EQ(said.last(),
            QString::fromStdString(taken.string()) + " could not be written: Is a directory");
  EXPECT_EQ(readAll(taken / "inside"), "x");

  // Without this table the record can no longer be read, so the second export fails at its source,
  // not at its target.
  SqliteDatabase(file, SqliteDatabase::Access::ReadWrite).execute("DROP TABLE fact_totals");
  window->chooseExportFile = [&](const QString&) { return QString::fromStdString(csv.string()); };
  window->exportButton().click();
  ASSERT_EQ(said.size(), 2);
  EXPECT_TRUE(said.last().startsWith("The progress record could not be read: "))
      << said.last().toStdString();
  // The old file must be whole after the failure, and the listing after it shows that no
  // half-written file stays beside it.
  EXPECT_EQ(readAll(csv), "old");
  EXPECT_EQ(filesBeside(csv), (std::vector<std::string>{"old.csv", "taken"}));
}

TEST_F(ProgressView, TheSaveDialogsOfferTheChildsNameAndTheCopyTheRecordsId) {
  const struct {
    std::string player;
    QString csv;
    QString copyBeforeId;
  } cases[] = {{"", "progress.csv", "progress-"}, {"Anna", "Anna-progress.csv", "Anna-"}};
  for (const auto& c : cases) {
    writer(c.player)->add(answer(3, 4, 12, 1000, Now));
    auto window = open(Language::English, c.player);
    QString offered;
    // Notes the suggested name and returns an empty one, as a cancelled dialog does. Nothing is
    // then saved, so the note about saving stays hidden.
    window->chooseExportFile = [&](const QString& suggested) {
      offered = suggested;
      return QString();
    };
    window->exportButton().click();
    EXPECT_EQ(offered, c.csv);
    window->chooseCopyFile = [&](const QString& suggested) {
      offered = suggested;
      return QString();
    };
    window->saveCopyButton().click();
    // Both players share one file and so one id; only the part before it changes with the name.
    // The id is read from the file, since it is not known beforehand.
    EXPECT_EQ(offered, c.copyBeforeId + QString::fromStdString(*recordIdInFile(file)) + ".sqlite");
    EXPECT_TRUE(window->savedNote().isHidden());
  }
}

TEST_F(ProgressView, ACopyGoesOverAnotherRecordsCopyOnlyOnceConfirmed) {
  const std::filesystem::path bens = folder.path() / "ben-pc" / "progress.sqlite";
  ProgressRecord::openForWriting(bens, "Ben", [](auto&) {})->add(answer(7, 7, 49, 1000, Now));
  const std::filesystem::path copy = folder.path() / "stick" / "copy.sqlite";
  std::filesystem::create_directories(copy.parent_path());
  std::ostringstream errors;
  // Ben's copy comes from a different record and so carries a different id. That is what makes the
  // window ask before writing over it.
  ASSERT_EQ(exportRecord(bens, copy.string(), "Ben", errors), 0) << errors.str();
  const std::string bensCopy = readAll(copy);
  writer("Anna")->add(answer(6, 6, 36, 1000, Now));
  auto window = open(Language::English, "Anna");
  window->chooseCopyFile = [&](const QString&) { return QString::fromStdString(copy.string()); };
  QStringList asked;
  bool replace = false;
  // Holds replace by reference, so setting it to true later changes the answer without a new
  // lambda.
  window->confirmReplaceCopy = [&](const QString& file) {
    asked << file;
    return replace;
  };

  window->saveCopyButton().click();
  EXPECT_EQ(asked, QStringList{QString::fromStdString(copy.string())});
  EXPECT_EQ(readAll(copy), bensCopy) << "Cancel writes nothing";
  EXPECT_TRUE(window->savedNote().isHidden());

  replace = true;
  window->saveCopyButton().click();
  EXPECT_EQ(asked.size(), 2);
  // The copy now has this record's id in place of that of Ben's record, which is why the next save
  // need not ask.
  EXPECT_EQ(recordIdInFile(copy), recordIdInFile(file));
  EXPECT_EQ(fact(ProgressRecord::openForReading(copy, "Anna")->facts(), 6, 6).answers, 1);
  EXPECT_EQ(window->savedNote().text(), QString::fromStdString("Saved to " + copy.string()));

  writer("Anna")->add(answer(6, 6, 36, 1000, Now + 1));
  window->saveCopyButton().click();
  EXPECT_EQ(asked.size(), 2) << "its own earlier copy is made new without a question";
  EXPECT_EQ(fact(ProgressRecord::openForReading(copy, "Anna")->facts(), 6, 6).answers, 2);
}

// HOME is a fresh folder while this lives.
class FreshHome {
 public:
  // getenv gives null when HOME is not set, and a std::string must not be built from null. The
  // body runs after folder_ exists, so its path can be used.
  FreshHome() : before_(std::getenv("HOME") ? std::getenv("HOME") : "") {
    setenv("HOME", folder_.path().c_str(), 1);
  }
  // The destructor's body runs before the members are destroyed, so HOME points elsewhere before
  // the temporary folder is removed.
  ~FreshHome() { setenv("HOME", before_.c_str(), 1); }
  const std::filesystem::path& path() const { return folder_.path(); }

 private:
  std::string before_;
  TempFolder folder_;
};

TEST_F(ProgressView, TheSaveDialogsStartInTheDocumentsThenWhereTheLastFileWent) {
  const FreshHome freshHome;
  const std::filesystem::path& home = freshHome.path();
  const auto folderOf = [](const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
  };
  // The folder is worked out at each call: first HOME itself, then Documents as soon as it exists.
  EXPECT_EQ(saveDialogFolder(), folderOf(home)) << "no documents folder yet";
  std::filesystem::create_directories(home / "Documents");
  EXPECT_EQ(saveDialogFolder(), folderOf(home / "Documents"));

  writer()->add(answer(3, 4, 12, 1000, Now));
  auto window = open();
  const std::filesystem::path csv = folder.path() / "stick" / "progress.csv";
  std::filesystem::create_directories(csv.parent_path());
  window->chooseExportFile = [&](const QString&) { return folderOf(csv); };
  window->exportButton().click();
  EXPECT_EQ(window->savedNote().text(), "Saved to " + folderOf(csv));
  EXPECT_EQ(saveDialogFolder(), folderOf(csv.parent_path()));

  std::filesystem::remove_all(csv.parent_path());
  // The remembered folder is offered only while it exists; once it is gone the choice falls back
  // to Documents.
  EXPECT_EQ(saveDialogFolder(), folderOf(home / "Documents")) << "the stick was taken out";
}

TEST_F(ProgressView, ShowsTheClassFolderAndAGrownUpChangesOrClearsIt) {
  const QString classFolder = QString::fromStdString(folder.path().string());
  // An empty result means the setting was saved. It is set before the window opens, so the line
  // has to show it from the start.
  ASSERT_EQ(setClassFolderSetting(folder.path().string()), std::nullopt);
  auto window = open();
  ClassFolderLine& line = window->classFolderLine();
  EXPECT_EQ(line.folderText().text(), "Class folder: " + classFolder);
  QStringList said;
  line.showProblem = [&](const QString&, const QString& text) { said << text; };

  line.clearButton().click();
  EXPECT_EQ(line.folderText().text(), "Class folder: none");
  EXPECT_FALSE(line.clearButton().isEnabled());
  EXPECT_EQ(classFolderSetting(), std::nullopt);

  const struct {
    QString chosen;
    QString shown;
    QStringList said;
  } cases[] = {
      {classFolder, "Class folder: " + classFolder, {}},
      {"", "Class folder: " + classFolder, {}},
      {"class-3b",
       "Class folder: " + classFolder,
       {"The class folder was not changed: the class folder must be given by its whole path, "
        "from /: class-3b"}},
  };
  // The first choice sets the folder; the second is a cancelled dialog and the third a path not
  // starting at /. The last two must leave the folder from the first in force, so the order of the
  // cases matters.
  for (const auto& c : cases) {
    said.clear();
    line.chooseFolder = [&](const QString&) { return c.chosen; };
    line.changeButton().click();
    EXPECT_EQ(line.folderText().text(), c.shown) << c.chosen.toStdString();
    EXPECT_EQ(said, c.said);
    EXPECT_EQ(classFolderSetting(), folder.path());
  }
  EXPECT_TRUE(line.clearButton().isEnabled());
  // The setting names this test's temporary folder, so it is emptied before that folder goes.
  setClassFolderSetting("");
}

TEST_F(ProgressView, SpeaksTheChosenLanguage) {
  EXPECT_EQ(open(Language::Ukrainian)->windowTitle(), "Zorvik 2.0 — успіхи");
  EXPECT_EQ(open(Language::Russian)->forgetButton().text(), "Забыть эти успехи");
}

}  // namespace
}  // namespace zorvik::testing
