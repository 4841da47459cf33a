#pragma once

// A teacher's window on a class folder: a row for each child (facts right
// lately, answers, last played, the three facts needing practice most),
// sortable by name and by progress; the class's grid of the 72 facts; the
// grid of the child clicked; and the files that could not be read. The folder
// is read on a thread of its own behind a progress bar, so the window answers
// all the while.

#include <QLabel>
#include <QProgressBar>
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
  enum Column { ChildColumn, KnownColumn, AnswersColumn, LastPlayedColumn, PracticeColumn };

  // `read` is readClass but in tests.
  explicit ClassWindow(Language language, QWidget* parent = nullptr, ClassReader read = readClass);
  // Stops reading a folder after the file it is on, and waits for that.
  ~ClassWindow() override;
  ClassWindow(const ClassWindow&) = delete;
  ClassWindow& operator=(const ClassWindow&) = delete;

  // Starts reading the folder; the window fills in when it is read.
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
  void showClass(ClassRecord record);
  void showFolderProblem(const QString& reason);
  void showChild(int row);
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
