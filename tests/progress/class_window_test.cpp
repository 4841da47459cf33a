// The teacher's class window, offscreen, on a folder of real records; and the
// parent's window's way into it.

#include "progress_view/class_window.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "progress_view/progress_window.h"
#include "record/progress_record.h"
#include "record/record_id.h"
#include "tests/progress/record_helpers.h"
#include "tests/support/temp_folder.h"

namespace zorvik::testing {
namespace {

namespace fs = std::filesystem;

void play(const fs::path& file, const std::string& player,
          const std::vector<RecordedAnswer>& answers) {
  auto record = ProgressRecord::openForWriting(file, player, [](auto&) {});
  for (const RecordedAnswer& given : answers) record->add(given);
}

QStringList column(QTableWidget& table, int column) {
  QStringList texts;
  for (int row = 0; row < table.rowCount(); ++row) texts << table.item(row, column)->text();
  return texts;
}

TEST(ClassView, ShowsEveryChildTheClassAndTheChildClickedAndNamesWhatItCannotRead) {
  TempFolder classroom;
  play(classroom.path() / "zoe.sqlite", "Zoe",
       {answer(7, 8, 56, 900, At), answer(3, 3, 9, 900, At + 1), answer(4, 4, 16, 900, At + 2),
        answer(7, 8, 56, 900, At + 3), answer(3, 3, 9, 900, At + 4)});
  play(classroom.path() / "pc02" / "progress.sqlite", "",
       {answer(7, 8, 54, 3000, At), answer(7, 8, 56, 2000, At + 1)});
  play(classroom.path() / "pc03" / "adam.sqlite", "Adam",
       {answer(7, 8, 56, 1100, At), answer(7, 8, 56, 1100, At + 1)});
  classroom.write("damaged.sqlite", std::vector<std::uint8_t>(4096, 0xAB));

  ClassWindow window(Language::English);
  QSignalSpy loaded(&window, &ClassWindow::loaded);
  window.load(classroom.path());
  EXPECT_FALSE(window.progressBar().isHidden()) << "a progress bar while it reads";
  ASSERT_TRUE(loaded.wait(10'000));

  EXPECT_TRUE(window.progressBar().isHidden());
  QTableWidget& children = window.children();
  EXPECT_EQ(column(children, ClassWindow::ChildColumn),
            (QStringList{"Adam", "Zoe", "pc02/progress"}));
  EXPECT_EQ(column(children, ClassWindow::KnownColumn), (QStringList{"1", "2", "0"}));
  EXPECT_EQ(column(children, ClassWindow::PracticeColumn), (QStringList{"", "", "7 × 8"}));
  // The state most children are in, with the child's own grid's look.
  const QLabel& sevenEights = window.classGrid().cell(7, 8);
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

  children.sortItems(ClassWindow::KnownColumn, Qt::DescendingOrder);
  EXPECT_EQ(column(children, ClassWindow::ChildColumn),
            (QStringList{"Zoe", "Adam", "pc02/progress"}));
  children.setCurrentCell(1, ClassWindow::ChildColumn);
  EXPECT_EQ(window.childHeading().text(), "The facts of Adam");
  EXPECT_EQ(window.childGrid().cell(7, 8).text(), "2");
  EXPECT_EQ(window.childGrid().mark(7, 8).text(), FactGrid::markOf(FactState::Known));
  EXPECT_EQ(window.childGrid().cell(3, 3).text(), "");
}

TEST(ClassView, AFolderThatCannotBeReadIsSaidSo) {
  ClassWindow window(Language::English);
  QSignalSpy loaded(&window, &ClassWindow::loaded);
  window.load("/no/such/class");
  ASSERT_TRUE(loaded.wait(10'000));
  EXPECT_TRUE(window.problems().text().startsWith("The folder /no/such/class could not be read"))
      << window.problems().text().toStdString();
  EXPECT_EQ(window.children().rowCount(), 0);
}

// Closing the window while it reads a folder does not wait for the whole
// folder: the reading is told to stop.
TEST(ClassView, ClosingWhileAFolderIsReadStopsTheReading) {
  std::atomic<bool> toldToStop = false;
  // A folder that goes on until the window says stop, or a minute is over.
  const auto endlessFolder = [&](const fs::path&, const ClassReadProgress&, std::stop_token stop) {
    std::mutex mutex;
    std::condition_variable_any stopped;
    std::unique_lock lock(mutex);
    toldToStop = stopped.wait_for(lock, stop, std::chrono::minutes(1),
                                  [&stop] { return stop.stop_requested(); });
    return ClassRecord{};
  };
  {
    ClassWindow window(Language::English, nullptr, endlessFolder);
    window.load("class");
  }
  EXPECT_TRUE(toldToStop);
}

TEST(ParentsWindow, SavesACopyOfTheChildForTheTeacher) {
  TempFolder folder;
  const fs::path file = folder.path() / "progress.sqlite";
  play(file, "Anna", {answer(6, 6, 36, 1000, At)});
  play(file, "Ben", {answer(2, 2, 4, 1000, At)});
  ProgressWindow window(ProgressRecord::openForReading(file, "Anna"), "Anna", Language::English);
  QString suggested;
  const fs::path copy = folder.path() / "stick" / "anna.sqlite";
  fs::create_directories(copy.parent_path());
  window.chooseCopyFile = [&](const QString& name) {
    suggested = name;
    return QString::fromStdString(copy.string());
  };
  window.saveCopyButton().click();

  EXPECT_EQ(suggested, QString::fromStdString("Anna-" + *recordIdInFile(file) + ".sqlite"));
  EXPECT_EQ(fact(ProgressRecord::openForReading(copy, "Anna")->facts(), 6, 6).answers, 1);
  EXPECT_EQ(fact(ProgressRecord::openForReading(copy, "Ben")->facts(), 2, 2).answers, 0);
}

}  // namespace
}  // namespace zorvik::testing
