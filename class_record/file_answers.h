#pragma once

// Every answer in one record file, read without changing a byte of it or
// leaving anything beside it.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace zorvik {

// The file is read as it stands on its own, and the answers still in the -wal
// file beside it would be left out without a word.
class AnswersLeftInWalError : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The file is shorter than the record it holds: it is still being copied, or
// its copy was cut short.
class UnfinishedCopyError : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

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
  std::int64_t timeLimitMs = 0;      // the player's time for an answer, as the file keeps it
  // The id of the record the file is a copy of; nothing for a record from
  // before records kept one.
  std::optional<std::string> recordId;
};

// Each player of the file with his answers, the facts outside the tables left
// out; an empty file is a record with no answers yet. Throws SqliteError for
// a file that is not a database or is damaged, NewerRecordError,
// ForeignFileError and UnfinishedCopyError as their names say, and
// AnswersLeftInWalError for a file whose -wal beside it still holds answers.
std::vector<PlayerAnswers> readFileAnswers(const std::filesystem::path& file);

}  // namespace zorvik
