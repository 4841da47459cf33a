/*
 * Folds answers into a fact's review and reads its state back from it. afterAnswer maintains a
 * short window of first tries, a box with its due day, and a count of known days; the other
 * functions derive their results from these without changing them. The time limit is not stored in
 * the review, so callers should pass the same one when adding answers and when asking for the
 * state.
 */
#include "learning/fact_review.h"

#include <algorithm>

#include "learning/facts.h"

namespace zorvik {
namespace {

int count(const FactReview& fact, bool (*counts)(const Try&, std::int64_t), std::int64_t limitMs) {
  return static_cast<int>(std::count_if(fact.latest.begin(), fact.latest.begin() + fact.tries,
                                        [&](const Try& t) { return counts(t, limitMs); }));
}

bool quickRight(const Try& t, std::int64_t limitMs) {
  return t.right && withinLimit(t.answerMs, limitMs);
}

// The unused limit gives it the signature that count expects.
bool right(const Try& t, std::int64_t) { return t.right; }

bool known(const FactReview& fact, std::int64_t limitMs) {
  return count(fact, quickRight, limitMs) >= QuickTriesToKnow;
}

}  // namespace

bool withinLimit(std::int64_t answerMs, std::int64_t limitMs) {
  return limitMs == NoTimeLimit || answerMs <= limitMs;
}

bool isRetry(const FactAnswer& answer, const FactAnswer* previous) {
  return previous != nullptr && !previous->right && previous->factorA == answer.factorA &&
         previous->factorB == answer.factorB;
}

FactReview afterAnswer(FactReview fact, const FactAnswer& answer, const FactAnswer* previous,
                       std::int64_t day, std::int64_t limitMs) {
  ++fact.answers;
  fact.lastAnsweredMs = std::max(fact.lastAnsweredMs, answer.answeredAtMs);
  if (isRetry(answer, previous)) return fact;

  const bool rightAnswer = answer.right;
  const std::int64_t answerMs = answer.answerMs;
  // Drops the oldest try and frees slot 0 for the new one.
  std::shift_right(fact.latest.begin(), fact.latest.end(), 1);
  fact.latest[0] = {rightAnswer, answerMs};
  fact.tries = std::min(fact.tries + 1, TriesJudged);

  if (!rightAnswer) {
    fact.box = 0;
    fact.dueDay = day;
  } else if (day >= fact.dueDay && withinLimit(answerMs, limitMs)) {
    // The new gap runs from the day of the answer, not from the due day: a fact in box 1 due on
    // day 100 and answered on day 102 goes to box 2 and is due on day 105.
    fact.box = std::min(fact.box + 1, LastBox);
    fact.dueDay = day + BoxGapDays[static_cast<std::size_t>(fact.box)];
  } else if (day >= fact.dueDay) {
    fact.dueDay = day + std::max<std::int64_t>(1, BoxGapDays[static_cast<std::size_t>(fact.box)]);
  }

  // Judged with the new try already in the window. The test for zero below matters when a fact is
  // lost and known again on one day: lastKnownDay still equals that day, yet the count must
  // restart at 1.
  if (!known(fact, limitMs)) {
    fact.knownDays = 0;
  } else if (fact.knownDays == 0 || day != fact.lastKnownDay) {
    ++fact.knownDays;
    fact.lastKnownDay = day;
  }
  return fact;
}

FactState stateOf(const FactReview& fact, std::int64_t limitMs) {
  if (fact.tries == 0) return FactState::NotAsked;
  if (known(fact, limitMs)) {
    return fact.knownDays >= KnownDaysToMaster ? FactState::Mastered : FactState::Known;
  }
  // Two quick right tries already make a fact known, so this matches only a single try.
  if (count(fact, quickRight, limitMs) == fact.tries) return FactState::RightSoFar;
  // Right lately: the one answer there is, or 2 of the latest 2 or 3.
  const bool rightLately = count(fact, right, limitMs) >= std::min(fact.tries, QuickTriesToKnow);
  // With a limit of 6000, right in 8000, right in 2000 and one wrong give 2 right but 1 quick:
  // slow.
  const bool slowRight = count(fact, right, limitMs) > count(fact, quickRight, limitMs);
  return rightLately && slowRight ? FactState::Slow : FactState::Learning;
}

bool needsPractice(FactState state) {
  return state == FactState::Learning || state == FactState::Slow;
}

// Slots past `tries` hold default tries with right false, so counting them would show 3 mistakes
// for a fact never asked.
int wrongFirstTries(const FactReview& fact) {
  return static_cast<int>(std::count_if(fact.latest.begin(), fact.latest.begin() + fact.tries,
                                        [](const Try& t) { return !t.right; }));
}

bool isDue(const FactReview& fact, std::int64_t today) {
  // A fact never asked has dueDay 0 and would otherwise look due.
  return fact.tries > 0 && fact.dueDay <= today;
}

std::vector<FactReview> unaskedReviews() {
  std::vector<FactReview> facts;
  for (const FactSummary& fact : unaskedFacts()) {
    facts.push_back({.factorA = fact.factorA, .factorB = fact.factorB});
  }
  return facts;
}

}  // namespace zorvik
