/*
 * Turns the kept reviews into nine questions on the recorder's thread and hands them to the game
 * through a block guarded by a mutex. The constructor registers the job, the job replaces the
 * round in the block, nextRound copies it out, and the destructor takes the job away. The job
 * captures the shared block and its own path and player, not this object, so it can finish after
 * the destructor.
 */
#include "record/record_practice_rounds.h"

#include <chrono>
#include <mutex>
#include <vector>

#include "learning/local_day.h"
#include "learning/practice_round.h"
#include "record/progress_record.h"

namespace zorvik {
namespace {

std::array<Question, 9> roundOf(const std::vector<FactReview>& facts, std::int64_t limitMs) {
  using namespace std::chrono;
  const std::int64_t now =
      duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
  const PracticeRound chosen = choosePracticeRound(facts, localDayNumber(now), limitMs);
  std::array<Question, 9> round{};
  for (std::size_t i = 0; i < round.size(); ++i) round[i] = {chosen[i].factorA, chosen[i].factorB};
  return round;
}

// The record is opened anew for each choice, and a failure while reading gives the same round as
// having no file.
std::array<Question, 9> roundFromRecord(const std::optional<std::filesystem::path>& file,
                                        const std::string& player) {
  if (file) {
    try {
      const auto record = ProgressRecord::openForReading(*file, player);
      return roundOf(record->reviews(), record->timeLimitMs());
    } catch (const std::exception&) {
      // The recorder has said why on stderr; practice goes on from nothing.
    }
  }
  return roundOf(unaskedReviews(), DefaultTimeLimitMs);
}

}  // namespace

struct RecordPracticeRounds::Latest {
  std::mutex mutex;
  std::array<Question, 9> round = roundOf(unaskedReviews(), DefaultTimeLimitMs);
};

RecordPracticeRounds::RecordPracticeRounds(std::optional<std::filesystem::path> file,
                                           std::string player, AnswerRecorder& recorder)
    : recorder_(recorder), latest_(std::make_shared<Latest>()) {
  recorder_.afterEachWrite([file = std::move(file), player = std::move(player), latest = latest_] {
    const std::array<Question, 9> round = roundFromRecord(file, player);
    // Locked only now that the disk work is over, so nextRound waits for no more than a copy of
    // nine questions.
    const std::lock_guard lock(latest->mutex);
    latest->round = round;
  });
}

RecordPracticeRounds::~RecordPracticeRounds() { recorder_.afterEachWrite({}); }

void RecordPracticeRounds::waitUntilChosen() { recorder_.waitUntilWritten(); }

std::array<Question, 9> RecordPracticeRounds::nextRound() {
  const std::lock_guard lock(latest_->mutex);
  return latest_->round;
}

}  // namespace zorvik
