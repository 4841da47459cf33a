#include "record/answer_recorder.h"

#include <chrono>
#include <ostream>

#include "text/reader_language.h"
#include "user_folders/data_home.h"

namespace zorvik {
namespace {

std::int64_t utcMilliseconds() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

AnswerRecorder::AnswerRecorder(std::optional<std::filesystem::path> file, std::string player,
                               std::ostream& errors)
    : file_(std::move(file)), player_(std::move(player)), errors_(errors) {
  writer_ = std::thread([this] { run(); });
}

AnswerRecorder::~AnswerRecorder() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  writer_.join();
}

void AnswerRecorder::record(const JudgedAnswer& answer) noexcept {
  try {
    {
      const std::lock_guard lock(mutex_);
      waiting_.push_back({answer, utcMilliseconds()});
    }
    changed_.notify_all();
  } catch (...) {
    // Out of memory: this answer goes unrecorded, and play goes on.
  }
}

void AnswerRecorder::afterEachWrite(std::function<void()> job) {
  {
    const std::lock_guard lock(mutex_);
    job_ = std::move(job);
    jobDue_ = static_cast<bool>(job_);
  }
  changed_.notify_all();
}

void AnswerRecorder::waitUntilWritten() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return waiting_.empty() && !jobDue_ && !busy_; });
}

// Answers first: the job runs once none is waiting. On the way out only the
// answers are written.
void AnswerRecorder::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return stopping_ || !waiting_.empty() || jobDue_; });
    if (waiting_.empty() && stopping_) return;
    busy_ = true;
    if (!waiting_.empty()) {
      const RecordedAnswer answer = waiting_.front();
      waiting_.pop_front();
      lock.unlock();
      write(answer);
      lock.lock();
      jobDue_ = static_cast<bool>(job_);
    } else {
      const std::function<void()> job = job_;
      jobDue_ = false;
      lock.unlock();
      job();
      lock.lock();
    }
    busy_ = false;
    changed_.notify_all();
  }
}

void AnswerRecorder::write(const RecordedAnswer& answer) {
  if (!file_) {
    fail(readerText(inCatalogue("Record", "no folder for the progress record: %1"),
                    {whyNoDataHome()}));
    return;
  }
  try {
    if (!record_) {
      record_ = ProgressRecord::openForWriting(*file_, player_,
                                               [this](const std::string& line) { say(line); });
    }
    record_->add(answer);
    failing_ = false;
  } catch (const std::exception& error) {
    // Opened afresh for the next answer: a file damaged meanwhile is moved
    // aside then, and a disk that was full may have room again.
    record_.reset();
    fail(readerText(inCatalogue("Record", "the progress record %1 cannot be written: %2"),
                    {file_->string(), error.what()}));
  }
}

void AnswerRecorder::say(const std::string& line) { errors_ << "zorvik: " << line << std::endl; }

// One line when recording starts to fail, not one for every answer after it.
void AnswerRecorder::fail(const std::string& line) {
  if (failing_) return;
  failing_ = true;
  say(readerText(inCatalogue("Record", "%1; play goes on"), {line}));
}

}  // namespace zorvik
