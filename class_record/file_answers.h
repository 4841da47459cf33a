#pragma once

// Every answer in one record file, read without changing a byte of it or
// leaving anything beside it.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace zorvik {

struct ClassAnswer {
  std::int64_t answeredAtMs = 0;
  int factorA = 0;
  int factorB = 0;
  int answer = 0;
  bool right = false;
  std::int64_t answerMs = 0;
};

struct PlayerAnswers {
  std::string player;
  std::vector<ClassAnswer> answers;  // in the order they were recorded
};

// Each player of the file with his answers, the facts outside the tables left
// out. Throws SqliteError for a file that is not a database or is damaged,
// NewerRecordError and ForeignFileError as their names say.
std::vector<PlayerAnswers> readFileAnswers(const std::filesystem::path& file);

}  // namespace zorvik
