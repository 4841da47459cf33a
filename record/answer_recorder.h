#pragma once

// The rules' answer log on the desktop: each judged answer is stamped with the
// time of day and handed to a thread of its own that writes it to the record,
// so the window's thread never waits on the disk. The record is opened by that
// thread when the first answer comes, well after start-up. When it cannot be
// opened or written, one line on stderr says so and play goes on. Work that
// must see every answer written, such as choosing the next practice round,
// runs on that thread too.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "game/ports.h"
#include "record/progress_record.h"

namespace zorvik {

class AnswerRecorder : public AnswerLog {
 public:
  // `file` is nothing when there is no folder for a record at all.
  AnswerRecorder(std::optional<std::filesystem::path> file, std::string player,
                 std::ostream& errors);
  // Writes every answer still waiting, then stops the thread.
  ~AnswerRecorder() override;
  AnswerRecorder(const AnswerRecorder&) = delete;
  AnswerRecorder& operator=(const AnswerRecorder&) = delete;

  void record(const JudgedAnswer& answer) noexcept override;

  // Runs `job` on the writer's thread soon, and again each time every answer
  // recorded so far is written. One job at a time: a new one, or none, takes
  // the place of the one before, which may still be running as this comes
  // back. The job must not throw.
  void afterEachWrite(std::function<void()> job);

  // Comes back once every answer recorded so far is written or given up, and
  // the job has run after them.
  void waitUntilWritten();

 private:
  void run();
  void write(const RecordedAnswer& answer);
  void say(const std::string& line);
  void fail(const std::string& line);

  const std::optional<std::filesystem::path> file_;
  const std::string player_;
  std::ostream& errors_;

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<RecordedAnswer> waiting_;
  std::function<void()> job_;
  bool jobDue_ = false;
  // Writing an answer or running the job.
  bool busy_ = false;
  bool stopping_ = false;

  // Only the writer thread touches these.
  std::unique_ptr<ProgressRecord> record_;
  bool failing_ = false;

  std::thread writer_;
};

}  // namespace zorvik
