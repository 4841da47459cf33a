#include "class_record/class_record.h"

#include <algorithm>
#include <map>

#include "class_record/file_answers.h"
#include "class_record/merged_facts.h"
#include "class_record/record_files.h"
#include "progress/fact_mastery.h"

namespace zorvik {
namespace {

namespace fs = std::filesystem;

std::string unnamedPlayersName(const fs::path& file, const fs::path& folder) {
  return file.lexically_relative(folder).replace_extension().generic_string();
}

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

int ClassChild::factsRightLately() const {
  return static_cast<int>(std::count_if(facts.begin(), facts.end(), rightLately));
}

ClassRecord readClass(const fs::path& folder, const ClassReadProgress& progress) {
  const std::vector<fs::path> files = recordFilesIn(folder);
  ClassRecord record;
  std::map<std::string, std::vector<ClassAnswer>> answersByChild;
  for (std::size_t done = 0; done < files.size(); ++done) {
    const fs::path& file = files[done];
    try {
      for (PlayerAnswers& player : readFileAnswers(file)) {
        const std::string name =
            player.player.empty() ? unnamedPlayersName(file, folder) : player.player;
        std::vector<ClassAnswer>& answers = answersByChild[name];
        answers.insert(answers.end(), player.answers.begin(), player.answers.end());
      }
      ++record.recordsRead;
    } catch (const std::exception& error) {
      record.unread.push_back({file, error.what()});
    }
    if (progress) progress(done + 1, files.size());
  }
  for (auto& [name, answers] : answersByChild) {
    record.children.push_back({name, mergedFacts(std::move(answers))});
  }
  return record;
}

std::array<ClassFactCount, FactCount> classFactCounts(const std::vector<ClassChild>& children) {
  std::array<ClassFactCount, FactCount> counts{};
  for (const ClassChild& child : children) {
    for (std::size_t index = 0; index < child.facts.size(); ++index) {
      if (rightLately(child.facts[index])) ++counts[index].rightLately;
      if (needsPractice(child.facts[index])) ++counts[index].needPractice;
    }
  }
  return counts;
}

}  // namespace zorvik
