/*
 * Turns the player's stored reviews and time limit into the nine questions of a round, with
 * unasked facts and the default limit as the starting values.
 */
#include "progress/record_practice_rounds.h"

#include <chrono>

#include "progress/local_day.h"
#include "progress/practice_round.h"
#include "progress/progress_record.h"

namespace zorvik {

RecordPracticeRounds::RecordPracticeRounds(std::optional<std::filesystem::path> file,
                                           std::string player, AnswerRecorder& recorder)
    : file_(std::move(file)), player_(std::move(player)), recorder_(recorder) {}

std::array<Question, 9> RecordPracticeRounds::nextRound() {
  using namespace std::chrono;
  const std::int64_t now =
      duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
  std::vector<FactReview> facts = unaskedReviews();
  std::int64_t limitMs = DefaultTimeLimitMs;
  // Must come before the record is opened, or answers still waiting to be written would be absent
  // from the reviews.
  recorder_.waitUntilWritten();
  if (file_) {
    try {
      const auto record = ProgressRecord::openForReading(*file_, player_);
      // Assigned before the limit is read: if only timeLimitMs throws, the stored reviews are
      // still used, with the default limit.
      facts = record->reviews();
      limitMs = record->timeLimitMs();
    } catch (const std::exception&) {
      // The recorder has said why on stderr; practice goes on from nothing.
    }
  }
  std::array<Question, 9> round{};
  const PracticeRound chosen = choosePracticeRound(facts, localDayNumber(now), limitMs);
  for (std::size_t i = 0; i < round.size(); ++i) round[i] = {chosen[i].factorA, chosen[i].factorB};
  return round;
}

}  // namespace zorvik
