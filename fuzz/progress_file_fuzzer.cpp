// Any bytes at all may sit where the progress record should be: a disk that
// failed, a copy cut short, another program's file. Opening them for reading
// or for recording must either give a record that sums itself up for the
// parent's window and the export, and takes an answer, or fail with an error
// the game reports in one line. The bytes are opened in memory, with the same
// checks as a file, so thousands of files are tried a second.

#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "exports/progress_csv.h"
#include "learning/practice_round.h"
#include "record/progress_record.h"

namespace {

// 2026-12-14 15:00:00 UTC
constexpr std::int64_t Now = 1797260400000;
constexpr std::int64_t FourWeeksMs = 28LL * 24 * 60 * 60 * 1000;

// What the parent's window, the export and the picker read from a record.
void summarise(zorvik::ProgressRecord& record) {
  const auto facts = record.facts();
  if (facts.size() != zorvik::FactCount) __builtin_trap();
  const auto reviews = record.reviews();
  const std::int64_t limitMs = record.timeLimitMs();
  zorvik::factsNeedingPractice(reviews, Now / 86'400'000, limitMs, 5);
  zorvik::progressCsv(facts, reviews, limitMs);
  record.answersPerDay(Now - FourWeeksMs, Now);
  // What "Who is playing?" reads: the children, named by the answers of an
  // older record, each looked up by the name as a click on its tile does.
  for (const zorvik::NamedPlayer& child : record.namedPlayers()) record.findPlayer(child.name);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Each input opens a connection or two: without the look-aside buffer and
  // the page cache's first bulk each opens without a large allocation, and
  // without the memory statistics without a lock at each allocation. None of
  // it changes what SQLite reads.
  sqlite3_config(SQLITE_CONFIG_LOOKASIDE, 0, 0);
  sqlite3_config(SQLITE_CONFIG_PAGECACHE, nullptr, 0, 0);
  sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  try {
    summarise(*zorvik::ProgressRecord::openCopyForReading(bytes, ""));
  } catch (const std::runtime_error&) {
    // The window and the export say in one line that the record cannot be read.
  }
  try {
    auto record = zorvik::ProgressRecord::openCopyForWriting(bytes, "");
    record->add({{1, 2, 3, 6, true, 1000}, Now});
    summarise(*record);
  } catch (const std::runtime_error&) {
    // A record it may not touch, or one that cannot be written: one line, play goes on.
  }
  return 0;
}
