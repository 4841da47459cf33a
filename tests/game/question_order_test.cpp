// The shuffled order of an attempt's questions.

#include "game/question_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "game/stage_tables.h"
#include "tests/support/fakes.h"

namespace zorvik::testing {
namespace {

// Shuffles question orders from fixed seeds and checks which indices land in each block, how often
// they land at each position, and which question comes last. Positions count from 1, in blocks 1
// to 9, 10 to 18 and 19 to 25, and both ends passed to this helper are included. Further tests tie
// the order to the stage tables: index 9 stays in place, so the ninth entry of a table is its
// closing question, and the captions must match the products.
std::set<int> valuesAt(const QuestionOrderArray& order, int first, int last) {
  return std::set<int>(order.begin() + first, order.begin() + last + 1);
}

// Builds the expected set with both ends included. Equal sets over as many positions as values
// also mean that no index occurs twice.
std::set<int> range(int first, int last) {
  std::set<int> values;
  for (int v = first; v <= last; ++v) values.insert(v);
  return values;
}

TEST(QuestionOrder, EveryBlockHoldsItsIndicesOnceWithTheLastOneFixed) {
  SeededRandom random(7);
  for (int round = 0; round < 500; ++round) {
    QuestionOrderArray order{};
    shuffleQuestionOrder(order, random, true);
    EXPECT_EQ(valuesAt(order, 1, 9), range(1, 9));
    EXPECT_EQ(valuesAt(order, 10, 18), range(10, 18));
    EXPECT_EQ(valuesAt(order, 19, 25), range(19, 25));
    EXPECT_EQ(order[9], 9);
    EXPECT_EQ(order[18], 18);
    EXPECT_EQ(order[25], 25);
    // The second block repeats the first one's shuffle, moved by nine: if order[1] is 4, order[10]
    // is 13.
    for (int p = 1; p <= 9; ++p) EXPECT_EQ(order[p + 9], order[p] + 9);
  }
}

// With false as the last argument only positions 1 to 9 are written; the others keep the zeros
// they were given.
TEST(QuestionOrder, FirstBlockOnlyLeavesTheRestAlone) {
  SeededRandom random(3);
  QuestionOrderArray order{};
  shuffleQuestionOrder(order, random, false);
  EXPECT_EQ(valuesAt(order, 1, 9), range(1, 9));
  for (int p = 10; p <= 25; ++p) EXPECT_EQ(order[p], 0);
}

// Each of the indices 1..8 is equally likely at each of the positions 1..8, and
// each of 19..24 at each of the positions 19..24.
TEST(QuestionOrder, ShuffledPositionsAreUniform) {
  SeededRandom random(11);
  constexpr int Draws = 80'000;
  std::map<std::pair<int, int>, int> seen;
  for (int round = 0; round < Draws; ++round) {
    QuestionOrderArray order{};
    shuffleQuestionOrder(order, random, true);
    for (int p = 1; p <= 8; ++p) ++seen[{p, order[p]}];
    for (int p = 19; p <= 24; ++p) ++seen[{p, order[p]}];
  }
  double chiSquare = 0;
  for (int p = 1; p <= 8; ++p) {
    for (int v = 1; v <= 8; ++v) {
      // 80,000 draws over eight positions make 10,000 expected hits for each pair of position and
      // index.
      const double expected = Draws / 8.0;
      chiSquare += (seen[{p, v}] - expected) * (seen[{p, v}] - expected) / expected;
    }
  }
  // 49 degrees of freedom: a fair shuffle stays far below 100 (p < 1e-4).
  EXPECT_LT(chiSquare, 100.0);
  for (int p = 19; p <= 24; ++p) {
    for (int v = 19; v <= 24; ++v) {
      const int count = seen[{p, v}];
      // Six values share each position, so about 13,333 hits are expected, and 5 percent allows a
      // deviation of about 667.
      EXPECT_NEAR(count, Draws / 6.0, Draws / 6.0 * 0.05) << p << " " << v;
    }
  }
}

// The index kept for last decides which question every table ends with.
TEST(QuestionOrder, EachTableEndsWithItsFixedQuestion) {
  // Pairs each stage with the question its table must end on. Reordering a table's questions would
  // change its ending, since index 9 is never shuffled.
  const std::pair<int, Question> lastOf[] = {{1, {2, 9}}, {2, {3, 9}}, {3, {4, 5}}, {4, {5, 9}},
                                             {5, {6, 2}}, {6, {7, 6}}, {7, {8, 4}}, {8, {9, 3}}};
  for (const auto& [stage, question] : lastOf) {
    // The tables count from 0, so entry 8 is the question that index 9 stands for.
    EXPECT_EQ(tableStage(stage).questions[8].factorA, question.factorA) << stage;
    EXPECT_EQ(tableStage(stage).questions[8].factorB, question.factorB) << stage;
  }
  // The starting table has an ending of its own: its last second factor is 8, while the table of
  // stage 1 ends with 2 x 9.
  EXPECT_EQ(StartTable[8].factorB, 8);
}

// Every table's numbers are exactly the products of its questions.
TEST(StageTables, CaptionsAreTheProductsOfTheQuestions) {
  // A multiset keeps repeated products apart. In the final 2 x 9 and 3 x 6 both give 18, so that
  // number has to stand on two cells.
  auto products = [](const auto& questions) {
    std::multiset<int> all;
    for (const Question& q : questions) all.insert(q.factorA * q.factorB);
    return all;
  };
  for (int stage = 1; stage <= 8; ++stage) {
    const TableStage& table = tableStage(stage);
    EXPECT_EQ(std::multiset<int>(table.captions.begin(), table.captions.end()),
              products(table.questions))
        << stage;
    // Stage 1 multiplies by 2 and stage 8 by 9.
    for (const Question& q : table.questions) EXPECT_EQ(q.factorA, stage + 1);
  }
  EXPECT_EQ(std::multiset<int>(Final.captions.begin(), Final.captions.end()),
            products(Final.questions));
  EXPECT_EQ(std::multiset<int>(StartCaptions.begin(), StartCaptions.end()), products(StartTable));
}

}  // namespace
}  // namespace zorvik::testing
