#pragma once

// The practice rounds of the desktop game, chosen from the player's record as
// it stands once every answer given so far is written. A record that cannot be
// read is taken as one with no answers: practice starts at the table of 2.

#include <filesystem>
#include <optional>
#include <string>

#include "game/ports.h"
#include "progress/answer_recorder.h"

namespace zorvik {

class RecordPracticeRounds : public PracticeRounds {
 public:
  RecordPracticeRounds(std::optional<std::filesystem::path> file, std::string player,
                       AnswerRecorder& recorder);
  std::array<Question, 9> nextRound() override;

 private:
  const std::optional<std::filesystem::path> file_;
  const std::string player_;
  AnswerRecorder& recorder_;
};

}  // namespace zorvik
