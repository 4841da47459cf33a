#pragma once

// The practice rounds of the desktop game, chosen from the player's record.
// Reading the record waits on the disk, so the window's thread never does it:
// the recorder's writer thread chooses the coming round as soon as this
// exists and again each time every answer given so far is written, and
// nextRound() takes the round chosen last. Until the first is chosen, and
// whenever the record cannot be read, the round is one chosen from no
// answers: practice starts at the table of 2.

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "game/ports.h"
#include "record/answer_recorder.h"

namespace zorvik {

class RecordPracticeRounds : public PracticeRounds {
 public:
  // One at a time on a recorder: it has one job for its thread.
  RecordPracticeRounds(std::optional<std::filesystem::path> file, std::string player,
                       AnswerRecorder& recorder);
  ~RecordPracticeRounds() override;
  RecordPracticeRounds(const RecordPracticeRounds&) = delete;
  RecordPracticeRounds& operator=(const RecordPracticeRounds&) = delete;

  // Comes back once the coming round is chosen from every answer recorded so
  // far: at start-up, before the window shows.
  void waitUntilChosen();
  // Never waits: the round chosen last.
  std::array<Question, 9> nextRound() override;

 private:
  // Shared with the choosing on the writer's thread, which may outlast this.
  struct Latest;

  AnswerRecorder& recorder_;
  const std::shared_ptr<Latest> latest_;
};

}  // namespace zorvik
