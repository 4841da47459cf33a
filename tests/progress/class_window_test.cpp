// The teacher's class window, offscreen, on a folder of real records that
// copies come into, are replaced in and go from while it is open; and the
// parent's window's way into it.

#include "progress_view/class_window.h"

#include <gtest/gtest.h>

#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "progress_view/progress_window.h"
#include "record/progress_record.h"
#include "record/record_id.h"
#include "record/record_queries.h"
#include "record/sqlite_database.h"
#include "tests/progress/record_helpers.h"
#include "tests/support/temp_folder.h"

namespace zorvik::testing {
namespace {

namespace fs = std::filesystem;

// Each test builds a class folder out of real SQLite records, lets ClassWindow read it, and
// compares the widgets' texts with what was played. A call to play adds answers to a record, so a
// second call on the same file continues it. Loading finishes through the event loop, so a test
// must wait for the loaded signal before it looks at the table, the grids or the problems text.
// Later tests change the folder under an open window, swap in a reader of their own, or save a
// copy from ProgressWindow.
void play(const fs::path& file, const std::string& player,
          const std::vector<RecordedAnswer>& answers) {
  // The handle goes when play returns, so the file can then be copied, cut or renamed with no open
  // connection from here. Paths such as pc02/progress.sqlite count on openForWriting making the
  // missing folder.
  auto record = ProgressRecord::openForWriting(file, player, [](auto&) {});
  for (const RecordedAnswer& given : answers) record->add(given);
}

// Rows come in the order shown, so comparing the result checks the sorting as well as the texts.
// Each row must already have an item in the column, as item() gives null for an empty cell.
QStringList column(QTableWidget& table, int column) {
  QStringList texts;
  for (int row = 0; row < table.rowCount(); ++row) texts << table.item(row, column)->text();
  return texts;
}

// The count must not exceed the length of bytes, or the end iterator would point past the string.
std::vector<std::uint8_t> firstBytes(const std::string& bytes, std::size_t count) {
  return {bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(count)};
}

// The window filled in from the folder.
void open(ClassWindow& window, const fs::path& folder) {
  // The spy is connected before load, so the signal cannot slip by. Its wait counts only signals
  // that arrive during the wait, which works because the window reports through the event loop.
  QSignalSpy loaded(&window, &ClassWindow::loaded);
  window.load(folder);
  // A failed ASSERT leaves only this helper, not the test that called it; the test then goes on
  // with a window that has not finished loading.
  ASSERT_TRUE(loaded.wait(10'000));
}

TEST(ClassView, ShowsEveryChildTheClassAndTheChildClickedAndNamesWhatItCannotRead) {
  TempFolder classroom;
  // Zoe has two quick right answers each to 7 x 8 and 3 x 3, which makes both known, but only one
  // to 4 x 4, which stays right so far.
  play(classroom.path() / "zoe.sqlite", "Zoe",
       {answer(7, 8, 56, 900, At), answer(3, 3, 9, 900, At + 1), answer(4, 4, 16, 900, At + 2),
        answer(7, 8, 56, 900, At + 3), answer(3, 3, 9, 900, At + 4)});
  // Without a player's name the row is called after the file's path, less its ending. The right
  // answer here is a retry after a wrong first try, so 7 x 8 stays in learning and appears under
  // practice.
  play(classroom.path() / "pc02" / "progress.sqlite", "",
       {answer(7, 8, 54, 3000, At), answer(7, 8, 56, 2000, At + 1)});
  play(classroom.path() / "pc03" / "adam.sqlite", "Adam",
       {answer(7, 8, 56, 1100, At), answer(7, 8, 56, 1100, At + 1)});
  // These bytes lack SQLite's header, so the file is refused as a database; the three good records
  // must still be shown.
  classroom.write("damaged.sqlite", std::vector<std::uint8_t>(4096, 0xAB));

  ClassWindow window(Language::English);
  QSignalSpy loaded(&window, &ClassWindow::loaded);
  window.load(classroom.path());
  // No event has been handled since load, so the bar must be up when load returns. The window is
  // never shown here, which would make isVisible false for any child widget; isHidden still tells
  // the two states apart.
  EXPECT_FALSE(window.progressBar().isHidden()) << "a progress bar while it reads";
  ASSERT_TRUE(loaded.wait(10'000));

  EXPECT_TRUE(window.progressBar().isHidden());
  QTableWidget& children = window.children();
  EXPECT_EQ(column(children, ClassWindow::ChildColumn),
            (QStringList{"Adam", "pc02/progress", "Zoe"}));
  EXPECT_EQ(column(children, ClassWindow::KnownColumn), (QStringList{"1", "0", "2"}));
  EXPECT_EQ(column(children, ClassWindow::PracticeColumn), (QStringList{"", "7 × 8", ""}));
  // The state most children are in, with the child's own grid's look.
  const QLabel& sevenEights = window.classGrid().cell(7, 8);
  // The class grid counts children, not answers: Adam and Zoe know 7 x 8 and the nameless child is
  // learning it, so the larger group gives the number 2 and the look.
  EXPECT_EQ(sevenEights.text(), "2");
  EXPECT_EQ(window.classGrid().mark(7, 8).text(), FactGrid::markOf(FactState::Known));
  EXPECT_EQ(sevenEights.palette().color(QPalette::Window), FactGrid::fillOf(FactState::Known));
  EXPECT_EQ(sevenEights.toolTip(), "7 × 8 = 56; 3 children: learning: 1, known: 2");
  EXPECT_EQ(window.classGrid().cell(4, 4).toolTip(),
            "4 × 4 = 16; 3 children: not asked yet: 2, right so far: 1");
  EXPECT_EQ(window.classGrid().cell(9, 9).text(), "");
  EXPECT_EQ(window.classGrid().mark(9, 9).text(), FactGrid::markOf(FactState::NotAsked));
  EXPECT_TRUE(window.problems().text().contains("damaged.sqlite: file is not a database"))
      << window.problems().text().toStdString();

  children.sortByColumn(ClassWindow::KnownColumn, Qt::DescendingOrder);
  EXPECT_EQ(column(children, ClassWindow::ChildColumn),
            (QStringList{"Zoe", "Adam", "pc02/progress"}));
  // Row 1 is Adam only after the sort by known facts (2, 1, 0); in the first order it was
  // pc02/progress. The click must therefore find the child through the sorted row.
  children.setCurrentCell(1, ClassWindow::ChildColumn);
  EXPECT_EQ(window.childHeading().text(), "The facts of Adam");
  // Here the 2 stands for Adam's own two answers to 7 x 8, and a fact he was never asked stays
  // blank.
  EXPECT_EQ(window.childGrid().cell(7, 8).text(), "2");
  EXPECT_EQ(window.childGrid().mark(7, 8).text(), FactGrid::markOf(FactState::Known));
  EXPECT_EQ(window.childGrid().cell(3, 3).text(), "");
}

// Plain code point order would give Єва, Богдан, андрій, Ґанна: Є stands before the basic Cyrillic
// capitals, small letters after them and Ґ after both. The expected order needs a Ukrainian
// collation that also looks past case.
TEST(ClassView, TheRowsOfNamesFollowTheAlphabetOfTheWindowsLanguage) {
  TempFolder classroom;
  for (const char* name : {"Єва", "Ґанна", "Богдан", "андрій"}) {
    play(classroom.path() / (std::string(name) + ".sqlite"), name, {answer(2, 2, 4, 900, At)});
  }
  ClassWindow window(Language::Ukrainian);
  open(window, classroom.path());
  QTableWidget& children = window.children();
  EXPECT_EQ(column(children, ClassWindow::ChildColumn),
            (QStringList{"андрій", "Богдан", "Ґанна", "Єва"}));
  children.sortByColumn(ClassWindow::ChildColumn, Qt::DescendingOrder);
  EXPECT_EQ(column(children, ClassWindow::ChildColumn),
            (QStringList{"Єва", "Ґанна", "Богдан", "андрій"}));
}

TEST(ClassView, FollowsTheFolderAsCopiesArriveAreReplacedAndGoAway) {
  TempFolder classroom;
  TempFolder home;
  play(classroom.path() / "zoe.sqlite", "Zoe", {answer(3, 3, 9, 900, At)});
  play(classroom.path() / "ben.sqlite", "Ben",
       {answer(2, 2, 4, 900, At), answer(2, 3, 6, 900, At + 1)});
  ClassWindow window(Language::English);
  open(window, classroom.path());
  QTableWidget& children = window.children();
  // Ben has two answers and Zoe one, so Ben is in row 0 when he is chosen below.
  children.sortByColumn(ClassWindow::AnswersColumn, Qt::DescendingOrder);
  children.setCurrentCell(0, ClassWindow::ChildColumn);
  ASSERT_EQ(window.childHeading().text(), "The facts of Ben");

  // Runs the event loop until names and answer counts both match, or three follow intervals have
  // passed. Both columns are tested in one go, so a table that is only partly updated does not
  // count as a match.
  const auto shows = [&](const QStringList& names, const QStringList& answers) {
    return QTest::qWaitFor(
        [&] {
          return column(children, ClassWindow::ChildColumn) == names &&
                 column(children, ClassWindow::AnswersColumn) == answers;
        },
        3 * ClassWindow::FollowIntervalMs);
  };
  // Written beside the folder and moved in whole, as a copy comes.
  const auto moveIn = [&](const std::string& file, const std::string& player,
                          const std::vector<RecordedAnswer>& answers) {
    play(home.path() / file, player, answers);
    // A rename swaps the file in one step, so the window never meets half a copy. It works only
    // while both temporary folders are on one file system.
    fs::rename(home.path() / file, classroom.path() / file);
  };

  moveIn("adam.sqlite", "Adam",
         {answer(4, 4, 16, 900, At), answer(4, 5, 20, 900, At + 1), answer(4, 6, 24, 900, At + 2)});
  EXPECT_TRUE(shows({"Adam", "Ben", "Zoe"}, {"3", "2", "1"})) << "a copy arrives, sorted as chosen";
  // Adam's three answers put him above Ben, who moves from row 0 to row 1; the choice has to
  // follow the child and not the row number.
  EXPECT_EQ(children.currentRow(), 1) << "the child chosen stays chosen";
  EXPECT_EQ(window.childHeading().text(), "The facts of Ben");

  fs::remove(classroom.path() / "ben.sqlite");
  EXPECT_TRUE(shows({"Adam", "Zoe"}, {"3", "1"})) << "a copy gone";
  EXPECT_EQ(window.childHeading().text(),
            "Click a child in the table to see the child's own facts.");
  // A Qt item view moves its current cell to a neighbour when the current row is removed, which
  // would otherwise bring up Adam's or Zoe's facts unasked.
  EXPECT_TRUE(children.selectedItems().isEmpty()) << "no other child chosen in his place";

  // A newer copy of Zoe's, most likely of the very same size.
  std::vector<RecordedAnswer> zoesWeek;
  // SQLite files grow by whole pages, so three more small rows need not change the size, and size
  // alone cannot reveal the new copy. Four answers also lift Zoe above Adam's three, so the table
  // must sort again.
  for (int day = 0; day < 4; ++day) zoesWeek.push_back(answer(3, 3, 9, 900, At + day));
  moveIn("zoe.sqlite", "Zoe", zoesWeek);
  EXPECT_TRUE(shows({"Zoe", "Adam"}, {"4", "3"})) << "a copy replaced";
}

TEST(ClassView, NamesACopyStillBeingWrittenOrCutShortAndShowsTheRest) {
  TempFolder classroom;
  TempFolder home;
  play(classroom.path() / "anna.sqlite", "Anna", {answer(2, 2, 4, 900, At)});
  std::vector<RecordedAnswer> many;
  // The steps of 8 and 9 share no factor, so the 300 answers go round all 72 facts. The answer 0
  // is wrong for each of them; only the bulk of the file matters.
  for (int i = 0; i < 300; ++i) many.push_back(answer(2 + i % 8, 1 + i % 9, 0, 900, At + i));
  play(home.path() / "ben.sqlite", "Ben", many);
  const std::string whole = readAll(home.path() / "ben.sqlite");
  // With more than four pages of 4096 bytes, the half copy is longer than the first-page copy and
  // still lacks pages, so the cuts below are different cases.
  ASSERT_GT(whole.size(), 4 * 4096U);
  // Sixty bytes end inside SQLite's 100-byte header, while the first-page copy below has the whole
  // header but not the pages that should follow.
  classroom.write("ben-header.sqlite", firstBytes(whole, 60));
  classroom.write("ben-first-page.sqlite", firstBytes(whole, 4096));
  classroom.write("ben-half.sqlite", firstBytes(whole, whole.size() / 2));
  // This file has every byte of the record; only its .part ending marks it as unfinished.
  classroom.write("pc02/ben.sqlite.part", firstBytes(whole, whole.size()));

  ClassWindow window(Language::English);
  open(window, classroom.path());

  EXPECT_EQ(column(window.children(), ClassWindow::ChildColumn), QStringList{"Anna"});
  const QString unfinished =
      ": not a whole copy: it is still being written, or its writing was cut short";
  // The problems are listed by path, not in the order the files were written: first-page, half,
  // header, then the subfolder.
  EXPECT_EQ(window.problems().text(), "Could not be read:\nben-first-page.sqlite" + unfinished +
                                          "\nben-half.sqlite" + unfinished + "\nben-header.sqlite" +
                                          unfinished + "\npc02/ben.sqlite.part" + unfinished);
}

TEST(ClassView, TheMachinesColumnNamesTheRecordsEachChildsAnswersCameFrom) {
  TempFolder classroom;
  TempFolder school;
  TempFolder home;
  // Anna plays at school and at home; the school's copies of two days carry
  // one id.
  const fs::path atSchool = school.path() / "progress.sqlite";
  const fs::path atHome = home.path() / "progress.sqlite";
  play(atSchool, "Anna", {answer(2, 2, 4, 900, At)});
  fs::copy_file(atSchool, classroom.path() / "anna-monday.sqlite");
  // Playing on in the same file keeps its id, so Tuesday's copy holds Monday's answer and one more
  // under the same id, and the column must name that id once.
  play(atSchool, "Anna", {answer(3, 3, 9, 900, At + 1)});
  fs::copy_file(atSchool, classroom.path() / "anna-tuesday.sqlite");
  play(atHome, "Anna", {answer(4, 4, 16, 900, At + 2)});
  fs::copy_file(atHome, classroom.path() / "anna-home.sqlite");
  // Ben's copy is of a record from before records kept an id.
  fs::create_directories(classroom.path() / "old");
  {
    // Closed at the end of this block, before the window reads the folder. A schema 1 record has
    // no id, so the column falls back to the file's path within the class folder.
    SqliteDatabase old(classroom.path() / "old" / "ben.sqlite",
                       SqliteDatabase::Access::ReadWriteCreate);
    old.execute(record_queries::CreateSchemaVersion1);
    old.execute("PRAGMA user_version = 1");
    old.execute("INSERT INTO answers VALUES (NULL, 'Ben', 1797260400000, 1, 5, 5, 25, 1, 900)");
  }

  ClassWindow window(Language::English);
  open(window, classroom.path());

  // A missing id becomes the text "none", so the comparison below fails with a readable message
  // instead of an empty optional being read.
  QStringList ids = {QString::fromStdString(recordIdInFile(atSchool).value_or("none")),
                     QString::fromStdString(recordIdInFile(atHome).value_or("none"))};
  // The test cannot know which id sorts first, so it sorts them as the window is expected to.
  ids.sort();
  EXPECT_EQ(column(window.children(), ClassWindow::MachinesColumn),
            (QStringList{ids.join(", "), "old/ben.sqlite"}));
}

// A teacher's 1366 x 768 screen, less a panel and the window's title bar.
constexpr QSize TeachersRoom(1366, 700);

TEST(ClassView, EveryColumnAndBothGridsAreInViewOnAScreenOf1366By768) {
  TempFolder classroom;
  TempFolder school;
  TempFolder home;
  const std::string name = "Oleksandra-Marharyta Kovalenko";
  // A long name, three facts answered wrongly and two records with separate ids give the child,
  // practice and machines columns wide texts to fit.
  play(school.path() / "progress.sqlite", name,
       {answer(7, 8, 54, 900, At), answer(6, 7, 41, 900, At + 1), answer(9, 9, 80, 900, At + 2)});
  play(home.path() / "progress.sqlite", name, {answer(8, 8, 64, 900, At + 3)});
  fs::copy_file(school.path() / "progress.sqlite", classroom.path() / "school.sqlite");
  fs::copy_file(home.path() / "progress.sqlite", classroom.path() / "home.sqlite");

  for (const Language language : {Language::Ukrainian, Language::Russian, Language::English}) {
    SCOPED_TRACE(static_cast<int>(language));
    ClassWindow window(language);
    open(window, classroom.path());
    window.children().setCurrentCell(0, ClassWindow::ChildColumn);
    // expandedTo takes the larger width and the larger height, so the result equals the room only
    // if the size fits both ways: 1400 x 600 would give 1400 x 700 and fail.
    EXPECT_EQ(TeachersRoom.expandedTo(window.minimumSizeHint()), TeachersRoom);
    EXPECT_EQ(TeachersRoom.expandedTo(ClassWindow::OpeningSize), TeachersRoom);
    window.resize(ClassWindow::OpeningSize);
    window.show();
    // Column positions and grid sizes are measured only after the window is exposed, when its
    // layout has been applied.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    const QTableWidget& table = window.children();
    // A scroll bar whose maximum is 0 has nothing to scroll to.
    EXPECT_EQ(table.horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(table.columnViewportPosition(ClassWindow::ChildColumn), 0) << "names at the left";
    for (int column = 0; column < ClassWindow::ColumnCount; ++column) {
      EXPECT_LE(table.columnViewportPosition(column) + table.columnWidth(column),
                table.viewport()->width())
          << column;
    }
    for (const FactGrid* grid : {&window.classGrid(), &window.childGrid()}) {
      EXPECT_TRUE(window.rect().contains(QRect(grid->mapTo(&window, QPoint()), grid->size())));
    }
  }
}

TEST(ClassView, AFolderThatCannotBeReadIsSaidSo) {
  ClassWindow window(Language::English);
  QSignalSpy loaded(&window, &ClassWindow::loaded);
  // The signal must come for a failed reading too, or whoever waits for it would wait in vain.
  window.load("/no/such/class");
  ASSERT_TRUE(loaded.wait(10'000));
  EXPECT_TRUE(window.problems().text().startsWith("The folder /no/such/class could not be read"))
      << window.problems().text().toStdString();
  EXPECT_EQ(window.children().rowCount(), 0);
}

// Closing the window while it reads a folder does not wait for the whole
// folder: the reading is told to stop.
TEST(ClassView, ClosingWhileAFolderIsReadStopsTheReading) {
  // Atomic because the reader may run on another thread, and declared outside the block so that it
  // outlives the window.
  std::atomic<bool> toldToStop = false;
  // A folder that goes on until the window says stop, or a minute is over.
  const auto endlessFolder = [&](const fs::path&, const ClassReadProgress&, std::stop_token stop) {
    std::mutex mutex;
    std::condition_variable_any stopped;
    std::unique_lock lock(mutex);
    // Nothing notifies this condition; the stop token itself wakes the wait. The result is the
    // predicate's last value: true after a stop request, false if the minute ran out.
    toldToStop = stopped.wait_for(lock, stop, std::chrono::minutes(1),
                                  [&stop] { return stop.stop_requested(); });
    return ClassRecord{};
  };
  {
    ClassWindow window(Language::English, nullptr, endlessFolder);
    // The block ends right after load, so the window is destroyed while the folder is still being
    // read. The check after it also relies on the destructor waiting until the reader has
    // returned.
    window.load("class");
  }
  EXPECT_TRUE(toldToStop);
}

TEST(ParentsWindow, SavesACopyOfTheChildForTheTeacher) {
  TempFolder folder;
  const fs::path file = folder.path() / "progress.sqlite";
  play(file, "Anna", {answer(6, 6, 36, 1000, At)});
  // A second player in the same record shows whether the copy is limited to Anna.
  play(file, "Ben", {answer(2, 2, 4, 1000, At)});
  ProgressWindow window(ProgressRecord::openForReading(file, "Anna"), Language::English);
  QString suggested;
  const fs::path copy = folder.path() / "stick" / "anna.sqlite";
  fs::create_directories(copy.parent_path());
  // Answers in place of a file dialog, which would wait for a person. The path returned differs
  // from the name suggested, so the copy must go where the choice says.
  window.chooseCopyFile = [&](const QString& name) {
    suggested = name;
    return QString::fromStdString(copy.string());
  };
  window.saveCopyButton().click();

  EXPECT_EQ(suggested, QString::fromStdString("Anna-" + *recordIdInFile(file) + ".sqlite"));
  EXPECT_EQ(fact(ProgressRecord::openForReading(copy, "Anna")->facts(), 6, 6).answers, 1);
  // Opening the copy for Ben succeeds but finds no answers, so his were left out.
  EXPECT_EQ(fact(ProgressRecord::openForReading(copy, "Ben")->facts(), 2, 2).answers, 0);
}

}  // namespace
}  // namespace zorvik::testing
