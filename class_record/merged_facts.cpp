/*
 * Merges one child's answers from several files into a summary and a review for every fact. The
 * answers are first put in time order and stripped of repeats, then a single pass feeds both the
 * counts and the FactJudge, so both rest on the same answers. The medians come last, once all
 * times of a fact are gathered.
 */
#include "class_record/merged_facts.h"

#include <algorithm>
#include <numeric>

#include "learning/fact_judge.h"

namespace zorvik {
namespace {

// Whether it was right and how long it took are not compared.
bool sameAnswer(const ClassAnswer& a, const ClassAnswer& b) {
  return a.answeredAtMs == b.answeredAtMs && a.factorA == b.factorA && a.factorB == b.factorB &&
         a.answer == b.answer;
}

// In time order, each answer once; the answers of one moment keep their order.
std::vector<ClassAnswer> withoutCopies(std::vector<ClassAnswer> answers) {
  std::stable_sort(answers.begin(), answers.end(),
                   [](const auto& a, const auto& b) { return a.answeredAtMs < b.answeredAtMs; });
  std::vector<ClassAnswer> once;
  once.reserve(answers.size());
  std::size_t momentStart = 0;
  for (const ClassAnswer& answer : answers) {
    // Equal answers share a moment, so only those kept since momentStart need a look. For A, B, A
    // at one moment, A and B are kept.
    if (once.empty() || once.back().answeredAtMs != answer.answeredAtMs) momentStart = once.size();
    const auto moment = once.begin() + static_cast<std::ptrdiff_t>(momentStart);
    const bool seen = std::any_of(
        moment, once.end(), [&](const ClassAnswer& kept) { return sameAnswer(kept, answer); });
    if (!seen) once.push_back(answer);
  }
  return once;
}

// The median as the record takes it: the mean of the two middle times of an
// even count, rounded down.
std::int64_t median(std::vector<std::int64_t>& times) {
  std::sort(times.begin(), times.end());
  // For 800, 1000, 1301, 2000 the middle indexes are 1 and 2, giving 1150; an odd count picks the
  // same index twice. The list must not be empty, or size() - 1 wraps round.
  return std::midpoint(times[(times.size() - 1) / 2], times[times.size() / 2]);
}

}  // namespace

MergedFacts mergedFacts(std::vector<ClassAnswer> answers, std::int64_t limitMs) {
  std::vector<FactSummary> facts = unaskedFacts();
  std::vector<std::vector<std::int64_t>> times(facts.size());
  FactJudge judge(limitMs);
  for (const ClassAnswer& answer : withoutCopies(std::move(answers))) {
    // The factors must be a fact of the tables, as readFileAnswers makes sure.
    const std::size_t index = factIndex(answer.factorA, answer.factorB);
    FactSummary& fact = facts[index];
    ++fact.answers;
    if (answer.right) ++fact.right;
    fact.lastAnsweredMs =
        std::max(fact.lastAnsweredMs.value_or(answer.answeredAtMs), answer.answeredAtMs);
    times[index].push_back(answer.answerMs);
    judge.add({.factorA = answer.factorA,
               .factorB = answer.factorB,
               .right = answer.right,
               .answerMs = answer.answerMs,
               .answeredAtMs = answer.answeredAtMs});
  }
  for (std::size_t index = 0; index < facts.size(); ++index) {
    if (!times[index].empty()) facts[index].medianAnswerMs = median(times[index]);
  }
  return {std::move(facts), judge.reviews()};
}

}  // namespace zorvik
