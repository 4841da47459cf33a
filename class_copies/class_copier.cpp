#include "class_copies/class_copier.h"

#include <condition_variable>
#include <mutex>
#include <ostream>
#include <system_error>
#include <thread>

#include "exports/copy_file_name.h"
#include "record/progress_record.h"

namespace zorvik {
namespace {

namespace fs = std::filesystem;

// The newest change to the record: the file, or the -wal beside it that the
// answers go to first.
fs::file_time_type changedAt(const fs::path& record) {
  std::error_code missing;
  fs::file_time_type at = fs::last_write_time(record, missing);
  const fs::file_time_type wal = fs::last_write_time(record.string() + "-wal", missing);
  if (!missing && wal > at) at = wal;
  return at;
}

bool hasAnswers(ProgressRecord& record) {
  for (const FactSummary& fact : record.facts()) {
    if (fact.answers > 0) return true;
  }
  return false;
}

}  // namespace

struct ClassCopier::Shared {
  enum class Copy { IfOlderThanRecord, Always };

  const fs::path record;
  const std::string player;
  const fs::path folder;
  std::ostream& errors;

  std::mutex mutex;
  std::condition_variable changed;
  bool waiting = false;  // a copy is asked for and not begun
  Copy kind = Copy::Always;
  bool copying = false;
  bool stopping = false;
  bool finished = false;
  bool answersSinceCopy = false;
  bool failing = false;  // only the copier's thread touches it

  void run();
  // Throws what keeps the copy from being made; false when there was nothing
  // to copy.
  bool copy(Copy kind);
  void fail(const std::string& reason);
};

void ClassCopier::Shared::run() {
  std::unique_lock lock(mutex);
  for (;;) {
    changed.wait(lock, [this] { return waiting || stopping; });
    if (!waiting) break;
    waiting = false;
    copying = true;
    const Copy asked = kind;
    lock.unlock();
    bool copied = false;
    try {
      copy(asked);
      copied = true;
      failing = false;
    } catch (const std::exception& error) {
      fail(error.what());
    }
    lock.lock();
    // A copy that failed is made again at the next chance.
    if (!copied) answersSinceCopy = true;
    copying = false;
    changed.notify_all();
  }
  finished = true;
  changed.notify_all();
}

bool ClassCopier::Shared::copy(Copy asked) {
  const auto read = ProgressRecord::openForReading(record, player);
  if (!hasAnswers(*read)) return false;
  const std::optional<std::string> id = read->recordId();
  if (!id) return false;
  // Under the record's spelling: "anna" and "Anna" are one child, with one copy.
  const fs::path target = folder / copyFileName(read->player(), *id);
  std::error_code missing;
  if (asked == Copy::IfOlderThanRecord && fs::exists(target, missing) &&
      fs::last_write_time(target, missing) >= changedAt(record)) {
    return false;
  }
  if (!fs::is_directory(folder, missing)) {
    throw std::system_error(std::make_error_code(std::errc::no_such_file_or_directory),
                            "the folder is not there");
  }
  read->saveCopy(target, ProgressRecord::CopyOf::ThisPlayer);
  return true;
}

// One line when copies start to fail, not one for every table after it.
void ClassCopier::Shared::fail(const std::string& reason) {
  if (failing) return;
  failing = true;
  errors << "zorvik: no copy for the teacher in " << folder.string() << ": " << reason
         << "; play goes on, and the copy is made at the next table's end or start" << std::endl;
}

ClassCopier::ClassCopier(fs::path record, std::string player, fs::path folder, std::ostream& errors)
    : shared_(new Shared{std::move(record), std::move(player), std::move(folder), errors}) {
  shared_->waiting = true;
  shared_->kind = Shared::Copy::IfOlderThanRecord;
  std::thread([shared = shared_] { shared->run(); }).detach();
}

ClassCopier::~ClassCopier() {
  std::unique_lock lock(shared_->mutex);
  if (shared_->answersSinceCopy) {
    shared_->answersSinceCopy = false;
    shared_->waiting = true;
    shared_->kind = Shared::Copy::Always;
  }
  shared_->stopping = true;
  shared_->changed.notify_all();
  // Past the wait the thread finishes on its own, holding what it shares.
  shared_->changed.wait_for(lock, CloseWait, [this] { return shared_->finished; });
}

void ClassCopier::answerCame() {
  const std::lock_guard lock(shared_->mutex);
  shared_->answersSinceCopy = true;
}

void ClassCopier::copyIfAnswersCame() {
  const std::lock_guard lock(shared_->mutex);
  if (!shared_->answersSinceCopy) return;
  shared_->answersSinceCopy = false;
  shared_->waiting = true;
  shared_->kind = Shared::Copy::Always;
  shared_->changed.notify_all();
}

void ClassCopier::waitUntilCopied() {
  std::unique_lock lock(shared_->mutex);
  shared_->changed.wait(lock, [this] { return !shared_->waiting && !shared_->copying; });
}

}  // namespace zorvik
