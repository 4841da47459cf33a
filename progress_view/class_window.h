#pragma once

// A teacher's window on a class folder: a row for each child (facts right
// lately, answers, last played, the three facts needing practice most, the
// machines the answers came from), sortable by name and by progress; under
// it, side by side, the class's grid of the 72 facts and the grid of the
// child clicked; and the files that could not be read. It fits a screen of
// 1366 x 768. The folder is read on a thread of its own, behind a progress bar
// the first time, so the window answers all the while; it follows the folder
// after, and reads it again when a copy arrives, is replaced or goes away.

#include <QLabel>
#include <QProgressBar>
#include <QSize>
#include <QTableWidget>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <stop_token>
#include <thread>

#include "class_record/class_record.h"
#include "progress_view/fact_grid.h"
#include "text/class_texts.h"

namespace zorvik {

// Reads a class folder as readClass does.
using ClassReader = std::function<ClassRecord(
    const std::filesystem::path& folder, const ClassReadProgress& progress, std::stop_token stop)>;

class ClassWindow : public QWidget {
  Q_OBJECT

 public:
  enum Column {
    ChildColumn,
    KnownColumn,
    AnswersColumn,
    LastPlayedColumn,
    PracticeColumn,
    MachinesColumn,
    ColumnCount,
  };
  // How often the window looks whether the folder's files changed.
  static constexpr int FollowIntervalMs = 2000;
  // The size the window opens at, when the screen has room for it: what a
  // 1366 x 768 screen leaves beside a panel and under the title bar.
  static constexpr QSize OpeningSize{1340, 700};

  // `read` is readClass but in tests.
  explicit ClassWindow(Language language, QWidget* parent = nullptr, ClassReader read = readClass);
  // Stops reading a folder after the file it is on, and waits for that.
  ~ClassWindow() override;
  ClassWindow(const ClassWindow&) = delete;
  ClassWindow& operator=(const ClassWindow&) = delete;

  // Starts reading and following the folder; the window fills in when it is
  // read, and again each time it is read anew.
  void load(const std::filesystem::path& folder);

  // The parts, for the tests.
  bool isLoading() const { return reader_.joinable() && !loaded_; }
  const QProgressBar& progressBar() const { return *progress_; }
  QTableWidget& children() { return *children_; }
  const FactGrid& classGrid() const { return *classGrid_; }
  const FactGrid& childGrid() const { return *childGrid_; }
  const QLabel& childHeading() const { return *childHeading_; }
  const QLabel& problems() const { return *problems_; }

 signals:
  void loaded();

 private:
  void stopReading();
  // On the reader's thread: reads the folder, then again whenever its files
  // changed, until told to stop.
  void follow(const std::filesystem::path& folder, std::stop_token stop);
  void readOnce(const std::filesystem::path& folder, std::stop_token stop);
  void showClass(ClassRecord record);
  void showProblems(const ClassRecord& record);
  void fillTable();
  void showFolderProblem(const QString& reason);
  void showChild(int row);
  void showNoChild();
  int rowOf(const QString& name) const;
  QString textOf(ClassText key) const;

  Language language_;
  const ClassReader read_;
  std::filesystem::path folder_;
  std::jthread reader_;
  bool loaded_ = false;
  std::vector<ClassChild> shown_;
  QLabel* heading_;
  QProgressBar* progress_;
  QLabel* problems_;
  QTableWidget* children_;
  FactGrid* classGrid_;
  QLabel* childHeading_;
  FactGrid* childGrid_;
};

}  // namespace zorvik
