// The export and the parent's window on a record of a million answers (about
// ten years of daily play), against the sqlite3 shell running the same SQL on
// the same file, and the choice of a practice round from that record. The record is made once in
// the given folder and kept there for the next run.
//
//   zorvik_progress_export_probe <folder> <runs>

#include <QDateTime>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "bench_table.h"
#include "exports/export_progress.h"
#include "folder_probe_main.h"
#include "probe_timing.h"
#include "progress_view/progress_window.h"
#include "record/answer_recorder.h"
#include "record/record_practice_rounds.h"
#include "record/record_queries.h"
#include "record/review_store.h"

namespace zorvik::bench {
namespace {

namespace fs = std::filesystem;

constexpr int Answers = 1'000'000;
constexpr double GoalMs = 200;
constexpr double GoalRatio = 1.5;
constexpr double GoalRoundMs = 50;

// Ten years of play, a few hundred answers a day, one wrong in six, written
// through the record's own statements in one transaction.
void makeRecord(const fs::path& file) {
  std::cerr << "making a record of " << Answers << " answers in " << file << "\n";
  const fs::path partial = file.string() + ".partial";
  fs::remove(partial);
  auto record = ProgressRecord::openForWriting(partial, "", [](auto&) {});
  record.reset();
  SqliteDatabase db(partial, SqliteDatabase::Access::ReadWrite);
  db.execute("PRAGMA synchronous = OFF; PRAGMA cache_size = -200000; BEGIN");
  SqliteStatement row(db, record_queries::AddAnswer);
  SqliteStatement totals(db, record_queries::CountAnswer);
  std::mt19937 random(2026);
  const std::int64_t now = QDateTime::currentMSecsSinceEpoch();
  const std::int64_t span = 3650LL * 24 * 60 * 60 * 1000;
  for (int i = 0; i < Answers; ++i) {
    const int a = 2 + static_cast<int>(random() % 8);
    const int b = 1 + static_cast<int>(random() % 9);
    const bool right = random() % 6 != 0;
    const std::int64_t at = now - span + span / Answers * i;
    const std::int64_t answerMs = 600 + static_cast<std::int64_t>(random() % 9000);
    row.reset();
    row.bind(1, std::string());
    row.bind(2, at);
    row.bind(3, a - 1);
    row.bind(4, a);
    row.bind(5, b);
    row.bind(6, right ? a * b : a * b + 1);
    row.bind(7, right ? 1 : 0);
    row.bind(8, answerMs);
    row.step();
    totals.reset();
    totals.bind(1, std::string());
    totals.bind(2, a);
    totals.bind(3, b);
    totals.bind(4, right ? 1 : 0);
    totals.bind(5, at);
    totals.step();
  }
  saveReplayedReviews(db);
  db.execute("COMMIT; PRAGMA wal_checkpoint(TRUNCATE)");
  fs::rename(partial, file);
}

std::string withValues(std::string sql, const std::vector<std::string>& values) {
  for (std::size_t i = values.size(); i >= 1; --i) {
    const std::string mark = "?" + std::to_string(i);
    for (std::size_t at = sql.find(mark); at != std::string::npos; at = sql.find(mark)) {
      sql.replace(at, mark.size(), values[i - 1]);
    }
  }
  return sql;
}

// The statements the export runs, with their values written in, for the shell.
std::string shellScript(const std::vector<FactSummary>& facts) {
  std::string script = withValues(record_queries::FactTotals, {"''"}) + ";\n";
  for (const FactSummary& fact : facts) {
    if (fact.answers == 0) continue;
    script +=
        withValues(record_queries::MiddleAnswerTimes,
                   {"''", std::to_string(fact.factorA), std::to_string(fact.factorB),
                    std::to_string(2 - fact.answers % 2), std::to_string((fact.answers - 1) / 2)}) +
        ";\n";
  }
  return script;
}

double shellMilliseconds(const fs::path& file, const fs::path& script) {
  const std::string command =
      "sqlite3 '" + file.string() + "' < '" + script.string() + "' > /dev/null";
  const auto start = Clock::now();
  if (std::system(command.c_str()) != 0) throw std::runtime_error("the sqlite3 shell failed");
  return millisecondsSince(start);
}

int run(const fs::path& folder, int runs) {
  fs::create_directories(folder);
  const fs::path file = folder / "million.sqlite";
  if (!fs::exists(file)) makeRecord(file);
  // A record kept from a build before the schedule is brought up to date once.
  ProgressRecord::openForWriting(file, "", [](auto&) {});

  std::vector<double> exports, shell, views, rounds;
  std::ostringstream recorderErrors;
  AnswerRecorder idle(file, "", recorderErrors);
  std::ostringstream csv, errors;
  const fs::path script = folder / "export.sql";
  std::ofstream(script) << shellScript(ProgressRecord::openForReading(file, "")->facts());
  for (int i = 0; i < runs; ++i) {
    std::ostringstream out;
    auto start = Clock::now();
    if (exportProgress(file, "-", "", out, errors) != 0) throw std::runtime_error(errors.str());
    exports.push_back(millisecondsSince(start));

    shell.push_back(shellMilliseconds(file, script));

    start = Clock::now();
    ProgressWindow window(ProgressRecord::openForReading(file, ""), Language::English);
    window.reload(QDateTime::currentMSecsSinceEpoch());
    views.push_back(millisecondsSince(start));

    // The round is chosen on the recorder's thread as the rounds begin.
    start = Clock::now();
    RecordPracticeRounds practice(file, "", idle);
    practice.waitUntilChosen();
    rounds.push_back(millisecondsSince(start));
  }
  const double roundMs = median(rounds);
  std::cerr << "practice round chosen in " << roundMs << " ms\n";
  printRow("choosing a practice round from a record of 1M answers", std::to_string(roundMs) + " ms",
           "<= 50 ms", roundMs <= GoalRoundMs);
  const double exportMs = median(exports);
  const double shellMs = median(shell);
  const double viewMs = median(views);
  std::cerr << "export " << exportMs << " ms, sqlite3 shell " << shellMs << " ms, view " << viewMs
            << " ms (medians of " << runs << ")\n";
  printRow("progress export of 1M answers vs the sqlite3 shell on the same SQL",
           ratioText(exportMs, shellMs, "ms") + "; the view opens in " +
               std::to_string(static_cast<int>(viewMs + 0.5)) + " ms",
           "export and view < 200 ms; ratio <= 1.5",
           exportMs < GoalMs && viewMs < GoalMs && exportMs <= GoalRatio * shellMs);
  return 0;
}

}  // namespace
}  // namespace zorvik::bench

int main(int argc, char* argv[]) {
  return zorvik::bench::runFolderProbe(argc, argv, "zorvik_progress_export_probe",
                                       zorvik::bench::run);
}
