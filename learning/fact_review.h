#pragma once

// What a fact's answers tell a teacher: its state, from "not asked" to
// "mastered", judged on accuracy and speed together, and when it is next due
// for review, Leitner-style. Plain rules on plain numbers: days are whole
// local dates (localDayNumber), so the tests run in virtual time.

#include <array>
#include <cstdint>
#include <vector>

namespace zorvik {

// The time limits in use by schools, per player; a right answer slower than
// the limit is right but not yet known.
inline constexpr std::int64_t NoTimeLimit = 0;
inline constexpr std::int64_t TypedAnswerLimitMs = 3000;  // answers typed from memory
inline constexpr std::int64_t DefaultTimeLimitMs = 6000;  // a widely used trainer's default
inline constexpr std::int64_t YoungChildLimitMs = 12000;  // young children and special needs
inline constexpr std::array<std::int64_t, 4> TimeLimitChoices = {
    TypedAnswerLimitMs, DefaultTimeLimitMs, YoungChildLimitMs, NoTimeLimit};

// A fact is known when it is answered right within the limit in 2 of its
// last 3 tries: one lucky click is not enough, one slip does not undo it.
inline constexpr int TriesJudged = 3;
inline constexpr int QuickTriesToKnow = 2;
// Known on two different days: the fact has survived a night's sleep.
inline constexpr int KnownDaysToMaster = 2;

// The gap in days before a fact in each box comes back: a wrong fact the same
// day, then after growing gaps, as in the Leitner boxes schools use.
inline constexpr std::array<std::int64_t, 5> BoxGapDays = {0, 1, 3, 7, 14};
inline constexpr int LastBox = static_cast<int>(BoxGapDays.size()) - 1;

// RightSoFar: every first try right and quick, but still too few to call the
// fact known; nothing there says "mistake".
enum class FactState { NotAsked, Learning, Slow, RightSoFar, Known, Mastered };
inline constexpr int FactStateCount = 6;

struct Try {
  bool right = false;
  std::int64_t answerMs = 0;
  bool operator==(const Try&) const = default;
};

// One answer as the rules judge it.
struct FactAnswer {
  int factorA = 0;
  int factorB = 0;
  bool right = false;
  std::int64_t answerMs = 0;      // from the question's appearing
  std::int64_t answeredAtMs = 0;  // milliseconds since 1970-01-01 UTC
};

// The game keeps a question until it is answered right, so an answer that
// follows a wrong one to the same fact is a pick among the cells left, not the
// fact remembered: a retry. Only the first try at a question judges the fact.
// `previous` is the player's answer just before, whatever its fact.
bool isRetry(const FactAnswer& answer, const FactAnswer* previous);

struct FactReview {
  int factorA = 0;
  int factorB = 0;
  std::int64_t answers = 0;  // first tries and retries
  std::int64_t lastAnsweredMs = 0;
  int tries = 0;  // how many of `latest` hold a first try, at most TriesJudged
  std::array<Try, TriesJudged> latest;  // the newest first
  int box = 0;                          // 0..LastBox
  std::int64_t dueDay = 0;              // the day from which the fact is due again
  int knownDays = 0;                    // different days it was known on, since it last was not
  std::int64_t lastKnownDay = 0;
  bool operator==(const FactReview&) const = default;
};

// The fact after one more answer to it, given on `day` with `limitMs` in
// force; `previous` as for isRetry. A retry counts among the answers and moves
// nothing else. A wrong first try starts the fact again in the first box, due
// at once; a quick right one on or after its due day moves it up a box; a
// slow one then keeps its box and comes back after the box's gap, a day at
// least; a first try before the fact is due leaves the schedule.
FactReview afterAnswer(FactReview fact, const FactAnswer& answer, const FactAnswer* previous,
                       std::int64_t day, std::int64_t limitMs);

bool withinLimit(std::int64_t answerMs, std::int64_t limitMs);
FactState stateOf(const FactReview& fact, std::int64_t limitMs);
// How many of the latest first tries were wrong.
int wrongFirstTries(const FactReview& fact);
// The states the parent is asked to practise: learning, or right but slow.
bool needsPractice(FactState state);
bool isDue(const FactReview& fact, std::int64_t today);

// Every fact of the tables, by factor_a, then factor_b, none of them asked yet.
std::vector<FactReview> unaskedReviews();

}  // namespace zorvik
