/*
 * Turns a class folder into one entry per child and counts the class's states per fact. readClass
 * lists the files, reads them one after another and gathers the answers under each player's name;
 * only when the reading has ended are a child's answers merged and judged, so an answer found in
 * several files is settled in one place. A file that fails goes to the unread list and the loop
 * carries on. The counting functions work on the finished children and read no file.
 */
#include "class_record/class_record.h"

#include <algorithm>
#include <map>
#include <set>

#include "class_record/file_answers.h"
#include "class_record/merged_facts.h"
#include "class_record/record_files.h"
#include "text/reader_language.h"

namespace zorvik {
namespace {

namespace fs = std::filesystem;

// The subfolder stays in the name and only the last extension goes: class/3b/ben.sqlite in the
// folder class gives 3b/ben. The unnamed players of two files thus stay two children.
std::string unnamedPlayersName(const fs::path& file, const fs::path& folder) {
  return file.lexically_relative(folder).replace_extension().generic_string();
}

std::string unfinishedCopy() {
  return readerText(inCatalogue(
      "ClassRecord",
      "the copy is not finished: it is still being written, or its writing was cut short"));
}

// A child's answers out of every file that holds him, the records they came
// from, and the time limit of the file with his latest answer.
struct ChildAnswers {
  std::vector<ClassAnswer> answers;
  std::set<std::string> records;
  std::int64_t timeLimitMs = DefaultTimeLimitMs;
  std::int64_t latestAnswerMs = 0;

  void add(const PlayerAnswers& player, const std::string& fileInFolder) {
    records.insert(player.recordId.value_or(fileInFolder));
    answers.insert(answers.end(), player.answers.begin(), player.answers.end());
    for (const ClassAnswer& answer : player.answers) {
      // An answer as late as the latest so far still passes, so when two files share the child's
      // newest answer, the one read last sets the limit.
      if (answer.answeredAtMs < latestAnswerMs) continue;
      latestAnswerMs = answer.answeredAtMs;
      timeLimitMs = player.timeLimitMs;
    }
  }
};

}  // namespace

std::int64_t ClassChild::answers() const {
  std::int64_t sum = 0;
  for (const FactSummary& fact : facts) sum += fact.answers;
  return sum;
}

std::optional<std::int64_t> ClassChild::lastPlayedMs() const {
  std::optional<std::int64_t> last;
  for (const FactSummary& fact : facts) {
    if (fact.lastAnsweredMs)
      last = std::max(last.value_or(*fact.lastAnsweredMs), *fact.lastAnsweredMs);
  }
  return last;
}

FactState ClassChild::stateOf(std::size_t factIndex) const {
  // The qualified name reaches the free function, which this method's own name hides. The index is
  // not checked and must be below reviews.size().
  return zorvik::stateOf(reviews[factIndex], timeLimitMs);
}

int ClassChild::factsKnown() const {
  int known = 0;
  for (std::size_t index = 0; index < reviews.size(); ++index) {
    const FactState state = stateOf(index);
    if (state == FactState::Known || state == FactState::Mastered) ++known;
  }
  return known;
}

ClassRecord readClass(const fs::path& folder, const ClassReadProgress& progress,
                      std::stop_token stop) {
  const RecordFiles found = recordFilesIn(folder);
  const std::vector<fs::path>& files = found.records;
  ClassRecord record;
  for (const fs::path& file : found.unfinished) {
    record.unread.push_back({file, unfinishedCopy(), true});
  }
  std::map<std::string, ChildAnswers> answersByChild;
  for (std::size_t done = 0; done < files.size() && !stop.stop_requested(); ++done) {
    const fs::path& file = files[done];
    try {
      // readFileAnswers returns a file's players together, so a file that throws there adds
      // nothing to any child.
      for (PlayerAnswers& player : readFileAnswers(file)) {
        const std::string name =
            player.player.empty() ? unnamedPlayersName(file, folder) : player.player;
        answersByChild[name].add(player, file.lexically_relative(folder).generic_string());
      }
      ++record.recordsRead;
    } catch (const UnfinishedCopyError& error) {
      // This handler has to stand before the general one, which would take the error too and lose
      // the unfinished mark.
      record.unread.push_back({file, error.what(), true});
    } catch (const std::exception& error) {
      record.unread.push_back({file, error.what()});
    }
    if (progress) progress(done + 1, files.size());
  }
  std::sort(record.unread.begin(), record.unread.end(),
            [](const UnreadFile& a, const UnreadFile& b) { return a.file < b.file; });
  for (auto& [name, child] : answersByChild) {
    MergedFacts merged = mergedFacts(std::move(child.answers), child.timeLimitMs);
    record.children.push_back({name,
                               std::move(merged.facts),
                               std::move(merged.reviews),
                               child.timeLimitMs,
                               {child.records.begin(), child.records.end()}});
  }
  return record;
}

std::array<ClassFactCount, FactCount> classFactCounts(const std::vector<ClassChild>& children) {
  std::array<ClassFactCount, FactCount> counts{};
  for (const ClassChild& child : children) {
    for (std::size_t index = 0; index < child.facts.size(); ++index) {
      ++counts[index][static_cast<std::size_t>(child.stateOf(index))];
    }
  }
  return counts;
}

FactState mostCommonState(const ClassFactCount& count) {
  FactState most = FactState::NotAsked;
  int children = 0;
  // Starts past state 0 and asks for a strictly larger count: 20, 3, 3, 1 gives state 1, however
  // many children were not asked.
  for (std::size_t state = 1; state < count.size(); ++state) {
    if (count[state] > children) {
      children = count[state];
      most = static_cast<FactState>(state);
    }
  }
  return most;
}

}  // namespace zorvik
