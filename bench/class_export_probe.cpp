// A teacher's class of 30 children with 5,000 answers each: --export-class
// against the sqlite3 shell grouping the same files, and the class window from
// the start of its reading to the filled table. Then a folder of 1,000
// records: how long the window takes, and the longest its thread stays away
// from a 10 ms timer meanwhile. The folders are made once in the given folder
// and kept there for the next run.
//
//   zorvik_class_export_probe <folder> <runs>

#include <QDateTime>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "bench_table.h"
#include "exports/export_class.h"
#include "folder_probe_main.h"
#include "probe_timing.h"
#include "progress_view/class_window.h"
#include "record/progress_record.h"
#include "record/record_queries.h"

namespace zorvik::bench {
namespace {

namespace fs = std::filesystem;

constexpr int Children = 30;
constexpr int AnswersEach = 5'000;
constexpr int LargeFolderRecords = 1'000;
constexpr double GoalRatio = 3;
constexpr double GoalOpenMs = 1'000;
constexpr double GoalStallMs = 100;

// A child's record of `answers` answers over the last months, one wrong in
// five, written through the record's own statements in one transaction, and
// left in rollback mode as a copy taken along with --export-record is.
void makeChild(const fs::path& file, const std::string& name, int answers, std::mt19937& random) {
  ProgressRecord::openForWriting(file, name, [](auto&) {});
  SqliteDatabase db(file, SqliteDatabase::Access::ReadWrite);
  db.execute("PRAGMA synchronous = OFF; BEGIN");
  SqliteStatement row(db, record_queries::AddAnswer);
  SqliteStatement totals(db, record_queries::CountAnswer);
  const std::int64_t start = QDateTime::currentMSecsSinceEpoch() - 120LL * 24 * 60 * 60 * 1000;
  for (int i = 0; i < answers; ++i) {
    const int a = 2 + static_cast<int>(random() % 8);
    const int b = 1 + static_cast<int>(random() % 9);
    const bool right = random() % 5 != 0;
    const std::int64_t at = start + i * 60'000LL;
    row.reset();
    for (const auto& [index, value] : std::vector<std::pair<int, std::int64_t>>{
             {2, at},
             {3, a - 1},
             {4, a},
             {5, b},
             {6, right ? a * b : a * b + 1},
             {7, right},
             {8, 600 + static_cast<std::int64_t>(random() % 9000)}}) {
      row.bind(index, value);
    }
    row.bind(1, name);
    row.step();
    totals.reset();
    totals.bind(1, name);
    totals.bind(2, a);
    totals.bind(3, b);
    totals.bind(4, right ? 1 : 0);
    totals.bind(5, at);
    totals.step();
  }
  db.execute("COMMIT; PRAGMA journal_mode = DELETE");
}

fs::path classFolder(const fs::path& folder, const std::string& name, int children, int answers) {
  const fs::path made = folder / name;
  if (fs::exists(made)) return made;
  std::cerr << "making " << children << " records of " << answers << " answers in " << made << "\n";
  const fs::path partial = folder / (name + ".partial");
  fs::remove_all(partial);
  fs::create_directories(partial);
  std::mt19937 random(2026);
  for (int child = 0; child < children; ++child) {
    const std::string childName = "child" + std::to_string(child + 1);
    makeChild(partial / (childName + ".sqlite"), childName, answers, random);
  }
  fs::rename(partial, made);
  return made;
}

// The sqlite3 shell grouping every file's answers by player and fact.
double shellMilliseconds(const fs::path& folder, const fs::path& script) {
  {
    std::ofstream out(script);
    for (const auto& entry : fs::directory_iterator(folder)) {
      out << ".open --readonly '" << entry.path().string() << "'\n"
          << "SELECT player, factor_a, factor_b, count(*), sum(is_right), max(answered_at) "
             "FROM answers GROUP BY player, factor_a, factor_b;\n";
    }
  }
  const std::string command = "sqlite3 < '" + script.string() + "' > /dev/null";
  const auto start = Clock::now();
  if (std::system(command.c_str()) != 0) throw std::runtime_error("the sqlite3 shell failed");
  return millisecondsSince(start);
}

struct Opening {
  double ms = 0;
  double longestStallMs = 0;
};

// The window from the start of its reading to the filled table, with a 10 ms
// timer beside it that notes the longest wait between its ticks.
Opening openWindow(const fs::path& folder) {
  ClassWindow window(Language::English);
  QSignalSpy loaded(&window, &ClassWindow::loaded);
  QElapsedTimer sinceTick;
  Opening opening;
  QTimer ticks;
  QObject::connect(&ticks, &QTimer::timeout, [&] {
    opening.longestStallMs =
        std::max(opening.longestStallMs, static_cast<double>(sinceTick.restart()));
  });
  ticks.start(10);
  sinceTick.start();
  const auto start = Clock::now();
  window.load(folder);
  if (!loaded.wait(60'000)) throw std::runtime_error("the class window never filled in");
  opening.ms = millisecondsSince(start);
  return opening;
}

int run(const fs::path& folder, int runs) {
  fs::create_directories(folder);
  const fs::path thirty = classFolder(folder, "class-30", Children, AnswersEach);
  const fs::path thousand = classFolder(folder, "class-1000", LargeFolderRecords, 50);

  std::vector<double> exports, shell, opens;
  for (int i = 0; i < runs; ++i) {
    std::ostringstream csv, errors;
    const auto start = Clock::now();
    if (exportClass(thirty, "-", csv, errors) != 0) throw std::runtime_error(errors.str());
    exports.push_back(millisecondsSince(start));
    shell.push_back(shellMilliseconds(thirty, folder / "group.sql"));
    opens.push_back(openWindow(thirty).ms);
  }
  const Opening large = openWindow(thousand);
  const double exportMs = median(exports);
  const double shellMs = median(shell);
  const double openMs = median(opens);
  std::cerr << "export " << exportMs << " ms, sqlite3 shell " << shellMs << " ms, window " << openMs
            << " ms (medians of " << runs << "); 1,000 records " << large.ms
            << " ms, longest stall " << large.longestStallMs << " ms\n";
  printRow("class export of 30 children x 5,000 answers vs the sqlite3 shell grouping them",
           ratioText(exportMs, shellMs, "ms") + "; the window opens in " +
               std::to_string(static_cast<int>(openMs + 0.5)) + " ms",
           "ratio <= 3; window < 1 s", exportMs <= GoalRatio * shellMs && openMs < GoalOpenMs);
  printRow(
      "class window on 1,000 records: load, and the longest its thread is kept from a 10 ms "
      "timer",
      std::to_string(static_cast<int>(large.ms + 0.5)) + " ms, longest wait " +
          std::to_string(static_cast<int>(large.longestStallMs + 0.5)) + " ms",
      "longest wait < 100 ms", large.longestStallMs < GoalStallMs);
  return 0;
}

}  // namespace
}  // namespace zorvik::bench

int main(int argc, char* argv[]) {
  return zorvik::bench::runFolderProbe(argc, argv, "zorvik_class_export_probe", zorvik::bench::run);
}
