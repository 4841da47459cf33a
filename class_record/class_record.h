#pragma once

// A teacher's class: the record files of a folder, each player in each file a
// child, the same name in several files one child.

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "learning/fact_review.h"
#include "learning/facts.h"

namespace zorvik {

struct ClassChild {
  // The player's name; a file's unnamed player is named after the file, as
  // its path in the folder without ".sqlite".
  std::string name;
  std::vector<FactSummary> facts;   // all FactCount, by factor_a, then factor_b
  std::vector<FactReview> reviews;  // the same facts with their schedule
  // The child's time for an answer, as the file with his latest answer keeps it.
  std::int64_t timeLimitMs = DefaultTimeLimitMs;
  // The records his answers came from, each once and sorted: the id of a
  // record, which all its copies carry, one for each machine or account; or,
  // for a record from before records kept one, the file's path in the folder.
  std::vector<std::string> records;

  std::int64_t answers() const;
  std::optional<std::int64_t> lastPlayedMs() const;
  FactState stateOf(std::size_t factIndex) const;
  // The facts known or mastered.
  int factsKnown() const;
};

struct UnreadFile {
  std::filesystem::path file;
  std::string reason;  // as the error says it, in English
  // A copy still being written, or one cut short: a *.sqlite.part, or a
  // *.sqlite shorter than the record it holds.
  bool unfinishedCopy = false;
};

struct ClassRecord {
  std::vector<ClassChild> children;  // by name
  std::vector<UnreadFile> unread;    // by path
  std::size_t recordsRead = 0;
};

// Called after each file with the count of files done and of all of them.
using ClassReadProgress = std::function<void(std::size_t done, std::size_t total)>;

// Reads every record file of the folder (see recordFilesIn) strictly
// read-only. A file that cannot be read, and an unfinished copy, is listed
// with the reason and the rest is read. Once `stop` is requested no further
// file is read, and what was read so far comes back. Throws
// std::filesystem::filesystem_error when the folder itself cannot be read.
ClassRecord readClass(const std::filesystem::path& folder, const ClassReadProgress& progress = {},
                      std::stop_token stop = {});

// For each fact, how many children are in each of its states, by FactState.
using ClassFactCount = std::array<int, FactStateCount>;
std::array<ClassFactCount, FactCount> classFactCounts(const std::vector<ClassChild>& children);
// The state most of the children asked the fact are in, the weaker of two
// that tie, so that a fact the class struggles with stands out; not asked
// when no child was asked it.
FactState mostCommonState(const ClassFactCount& count);

}  // namespace zorvik
