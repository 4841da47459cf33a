/*
 * Renames a record to a free name beside it, stamped with the time in UTC, and then its companions
 * to match. The caller gets back the line to show; a rename that fails throws instead.
 */
#include "record/damaged_file.h"

#include <chrono>

#include "record/utc_text.h"
#include "text/reader_language.h"

namespace zorvik {
namespace {

std::string utcStamp() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return utcText(std::chrono::duration_cast<std::chrono::milliseconds>(now).count(),
                 "%Y%m%dT%H%M%SZ");
}

// A name no file has yet: a second damaged file in the same second gets a number.
std::filesystem::path freeName(const std::filesystem::path& file) {
  const std::string base = file.string() + ".damaged-" + utcStamp();
  std::filesystem::path name = base;
  // The count starts at 2: after "x.damaged-<stamp>" come "x.damaged-<stamp>-2" and "-3".
  for (int n = 2; std::filesystem::exists(name); ++n) name = base + "-" + std::to_string(n);
  return name;
}

}  // namespace

std::string moveDamagedAside(const std::filesystem::path& file, const std::string& reason) {
  const std::filesystem::path aside = freeName(file);
  std::filesystem::rename(file, aside);
  // SQLite finds these files by the database's name plus the suffix, so they must keep matching
  // it. Left behind, they would lie beside the new record. Either may be absent.
  for (const char* companion : {"-wal", "-shm"}) {
    const std::filesystem::path from = file.string() + companion;
    std::error_code missing;
    if (std::filesystem::exists(from, missing)) {
      std::filesystem::rename(from, aside.string() + companion);
    }
  }
  return readerText(inCatalogue("Record",
                                "the progress record %1 could not be read (%2); it was "
                                "moved to %3 and a new record started"),
                    {file.string(), reason, aside.string()});
}

}  // namespace zorvik
