// A practice round on the game's own board: the record's facts on the inner
// cells, judged as a table is, ending with how it went, and never passing or
// lighting a stage.

#include <gtest/gtest.h>

#include <set>

#include "tests/support/game_fixture.h"

namespace zorvik::testing {
namespace {

// Feeds the form two prepared practice rounds and records each judged answer, so the tests can
// compare the board, the closing message and the log with known facts. The fixture connects the
// log before the game starts and begins practice afterwards; pressing Next then asks this source
// for another round. Stage and strip colours are read before and after, since practice must leave
// both alone.
class ScriptedRounds : public PracticeRounds {
 public:
  std::array<Question, 9> nextRound() override {
    ++dealt;
    if (dealt == 1) {
      return {{{7, 8}, {6, 7}, {8, 9}, {2, 3}, {3, 3}, {4, 7}, {5, 5}, {9, 2}, {9, 3}}};
    }
    return {{{2, 1}, {2, 2}, {2, 4}, {2, 5}, {2, 7}, {2, 8}, {3, 5}, {3, 7}, {3, 9}}};
  }
  int dealt = 0;
};

// Keeps the answers in the order they are judged, wrong clicks included.
class AnswersKept : public AnswerLog {
 public:
  void record(const JudgedAnswer& answer) noexcept override { answers.push_back(answer); }
  std::vector<JudgedAnswer> answers;
};

// Time stands still here, because the tests look at the stage and factors of an answer and not at
// its timing.
class ZeroClock : public GameClock {
 public:
  std::int64_t milliseconds() const override { return 0; }
};

class Practice : public ::testing::Test {
 protected:
  void SetUp() override {
    game.files.addFullPack();
    game.form.reportAnswersTo(log, clock);
    game.start();
    // Runs as a clock event, the way the tests deliver clicks, and only after start() has set up
    // the board.
    game.clock.event([&] { game.form.startPractice(rounds); });
  }
  // Reads the products back from the captions. The nine facts of each prepared round have
  // different products, so a set of nine loses nothing, and a caption that is not a number makes
  // stoi throw.
  std::set<int> innerProducts() const {
    std::set<int> products;
    for (int cell = 1; cell <= 9; ++cell)
      products.insert(std::stoi(game.form.xpButton[cell].caption));
    return products;
  }
  // Panels count from 1, so slot 0 keeps its default value and is equal in any two results.
  std::array<Rgb, StripPanelCount + 1> stripColors() const {
    std::array<Rgb, StripPanelCount + 1> colors{};
    for (int panel = 1; panel <= StripPanelCount; ++panel)
      colors[panel] = game.form.Panel[panel].color;
    return colors;
  }
  GameFixture game;
  ScriptedRounds rounds;
  AnswersKept log;
  ZeroClock clock;
};

TEST_F(Practice, AsksTheRoundsFactsOnTheInnerCellsAndSaysHowItWent) {
  EXPECT_EQ(innerProducts(), (std::set<int>{56, 42, 72, 6, 9, 28, 25, 18, 27}));
  const auto strip = stripColors();

  game.playAttempt(2);  // two wrong clicks on the first question: one fact missed

  EXPECT_EQ(game.form.phase(), Phase::WaitingForNext);
  EXPECT_EQ(game.form.Memo1.lines[0], "Тренування: 8 з 9 правильно");
  EXPECT_EQ(game.form.State.Stage, 1);
  EXPECT_EQ(stripColors(), strip);
  // Nine right answers and the two wrong clicks.
  ASSERT_EQ(log.answers.size(), 11u);
  std::set<std::pair<int, int>> asked;
  for (const JudgedAnswer& answer : log.answers) {
    EXPECT_EQ(answer.stage, PracticeStage);
    asked.insert({answer.factorA, answer.factorB});
  }
  // The wrong clicks repeat the factors of the first question, so eleven answers reduce to nine
  // facts.
  EXPECT_EQ(asked.size(), 9u);
  EXPECT_TRUE(asked.contains({7, 8}));

  game.pressNext();
  game.playAttempt();
  // Next dealt a second round instead of repeating the first, although that one had a missed fact.
  EXPECT_EQ(rounds.dealt, 2);
  EXPECT_EQ(innerProducts(), (std::set<int>{2, 4, 8, 10, 14, 16, 15, 21, 27}));
  EXPECT_EQ(game.form.Memo1.lines[0], "Тренування: 9 з 9 правильно");
  EXPECT_EQ(game.form.State.Stage, 1);
  EXPECT_EQ(stripColors(), strip);
}

// The language changes after the round has begun, so the result text has to be built when the
// round ends and not when it starts.
TEST_F(Practice, SpeaksTheChosenLanguage) {
  game.clock.event([&] { game.form.RU1Click(); });
  game.playAttempt();
  EXPECT_EQ(game.form.Memo1.lines[0], "Тренировка: 9 из 9 правильно");
  EXPECT_EQ(practiceResultText(Language::English, 8, 9), "Practice: 8 of 9 right");
}

}  // namespace
}  // namespace zorvik::testing
