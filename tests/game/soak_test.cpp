// A random child plays many games in virtual time: clicks on any cell, presses on
// Next/Return, language clicks and link hovers at random moments. After every
// event the game must still be sound.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <random>

#include "game/board.h"
#include "game/stage_tables.h"
#include "tests/support/game_fixture.h"

namespace zorvik::testing {
namespace {

constexpr long EventsPerGameAtMost = 40'000;

// A million events, unless ZORVIK_SOAK_EVENTS says how many: the sanitizer
// build, where every event costs many times as much, plays fewer.
long eventsInAll() {
  const char* count = std::getenv("ZORVIK_SOAK_EVENTS");
  return count ? std::strtol(count, nullptr, 10) : 1'000'000;
}

class RandomChild {
 public:
  // `aimPercent`: how often a click goes to a cell with the right answer. Careful
  // children reach the final and win it; wild ones test the odd moments.
  RandomChild(GameFixture& game, unsigned seed, int aimPercent)
      : game_(game), dice_(seed), aimPercent_(aimPercent) {}

  void act() {
    const int roll = pick(100);
    if (roll < 45) {
      clickSomeCell(pick(100) < aimPercent_);
    } else if (roll < 55) {
      const auto cues = game_.clock.soundsPlayed.size();
      game_.pressNext();
      if (game_.clock.soundsPlayed.size() >
          cues) {  // a taken press starts a new attempt with its cue
        rightMade = 0;
        wrongMade = 0;
      }
    } else if (roll < 57) {
      void (TForm1::*menu[])() = {&TForm1::UA1Click, &TForm1::RU1Click, &TForm1::EN1Click};
      game_.clock.event([&] { (game_.form.*menu[pick(3)])(); });
    } else if (roll < 62) {
      void (TForm1::*moves[])() = {&TForm1::Label1MouseMove, &TForm1::Label2MouseMove,
                                   &TForm1::Label3MouseMove, &TForm1::Label4MouseMove,
                                   &TForm1::Label5MouseMove, &TForm1::Image2MouseMove,
                                   &TForm1::Label2Click,     &TForm1::Label4Click};
      game_.clock.event([&] { (game_.form.*moves[pick(8)])(); });
    } else {
      const int wait = roll < 90 ? pick(200) : pick(3000);
      game_.clock.advance(wait);
    }
  }

  // What the child's clicks should have counted in the current attempt.
  long rightMade = 0;
  long wrongMade = 0;

 private:
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(dice_); }

  void clickSomeCell(bool aimRight) {
    const TForm1& form = game_.form;
    std::vector<int> clickable;
    for (int cell = 1; cell <= CellCount; ++cell) {
      if (form.xpButton[cell].clickable()) clickable.push_back(cell);
    }
    if (clickable.empty()) return;
    int cell = clickable[pick(static_cast<int>(clickable.size()))];
    if (aimRight && game_.clickableCellWith(askedProduct()) != 0)
      cell = game_.clickableCellWith(askedProduct());
    tallyJudgement(cell);
    game_.click(cell);
  }

  int askedProduct() const {
    const std::string& q = game_.form.Panel[1].caption;
    return q.size() == 8 ? (q[0] - '0') * (q[4] - '0') : -1;
  }

  void tallyJudgement(int cell) {
    const TForm1& form = game_.form;
    const Phase phase = form.phase();
    const bool answersCount =
        phase == Phase::Answering || phase == Phase::DealIn || phase == Phase::WaitingForNext;
    const bool judged = (cell <= 9 || form.State.Stage == FinalStage) && answersCount;
    if (!judged) return;
    if (form.xpButton[cell].caption == std::to_string(askedProduct())) {
      ++rightMade;
    } else {
      ++wrongMade;
    }
  }

  GameFixture& game_;
  std::mt19937 dice_;
  int aimPercent_;
};

std::vector<std::string> questionsOfStage(int stage) {
  std::vector<std::string> all;
  if (stage == FinalStage) {
    for (const Question& q : Final.questions) all.push_back(questionOf(q.factorA, q.factorB).str());
  } else {
    for (const Question& q : tableStage(stage).questions)
      all.push_back(questionOf(q.factorA, q.factorB).str());
  }
  return all;
}

int dealStepOf(int cell) {
  return static_cast<int>(std::find(DealOrder.begin() + 1, DealOrder.end(), cell) -
                          DealOrder.begin());
}

// Every question still to come has a cell with its product that is on the board
// or on its way back: none is hidden for good.
void expectAttemptCanBeFinished(const TForm1& form) {
  const bool final = form.State.Stage == FinalStage;
  const int end = final ? QuestionsInFinal + 1 : QuestionsPerTable + 1;
  const bool inPlay = form.phase() == Phase::Answering || form.phase() == Phase::DealIn;
  if (!inPlay) return;
  std::map<int, int> needed;
  for (int p = form.State.QuestionPos; p < end; ++p) {
    const std::string& q = form.State.Questions[form.State.QuestionOrder[p]].str();
    ++needed[(q[0] - '0') * (q[4] - '0')];
  }
  const int cells = final ? CellCount : QuestionsPerTable;
  for (int cell = 1; cell <= cells; ++cell) {
    const CellButton& button = form.xpButton[cell];
    const bool onItsWayBack = form.Timer4.enabled() && dealStepOf(cell) > form.State.DealStep;
    const bool answered =
        button.captionColor == colors::JudgedRight ||
        (!button.visible && button.captionColor != colors::JudgedWrong && !onItsWayBack);
    if (!answered) --needed[std::stoi(button.caption)];
  }
  for (const auto& [product, missing] : needed) {
    ASSERT_LE(missing, 0) << "no cell left for " << product << " at stage "
                          << int{form.State.Stage};
  }
}

void expectSound(const TForm1& form, const RandomChild& child) {
  const GameState& s = form.State;
  const int end = s.Stage == FinalStage ? QuestionsInFinal + 1 : QuestionsPerTable + 1;
  ASSERT_GE(s.QuestionPos, 1);
  ASSERT_LE(s.QuestionPos, end);
  ASSERT_GE(s.Stage, 1);
  ASSERT_LE(s.Stage, FinalStage);
  ASSERT_EQ(s.RightCount, static_cast<unsigned long>(child.rightMade));
  ASSERT_EQ(s.WrongCount, static_cast<unsigned long>(child.wrongMade));
  ASSERT_EQ(form.Label[7].caption, std::to_string(s.RightCount));
  ASSERT_EQ(form.Label[6].caption, std::to_string(s.WrongCount));
  ASSERT_EQ(form.Gauge2.progress(), std::min<long>(s.RightCount, form.Gauge2.maximum()));
  ASSERT_EQ(form.Gauge1.progress(), std::min<long>(s.WrongCount, form.Gauge1.maximum()));
  if (form.Panel[1].fontPoints == 0) {  // the celebration shows its title and captions instead
    const auto shows = [&](int stage) {
      const auto questions = questionsOfStage(stage);
      return std::find(questions.begin(), questions.end(), form.Panel[1].caption) !=
             questions.end();
    };
    // After the reveal has raised the stage, the last question of the table just passed stays on
    // show.
    ASSERT_TRUE(shows(s.Stage) || (form.Memo1.visible && s.Stage > 1 && shows(s.Stage - 1)))
        << form.Panel[1].caption << " at stage " << int{s.Stage};
  }
  expectAttemptCanBeFinished(form);
}

TEST(Soak, RandomEventsKeepTheGameSound) {
  const long eventsWanted = eventsInAll();
  long events = 0;
  int games = 0;
  int banners = 0;
  while (events < eventsWanted) {
    GameFixture game(static_cast<unsigned>(games));
    game.files.addFullPack();
    game.start();
    const int aimPercent[] = {100, 99, 60};
    RandomChild child(game, 1000u + static_cast<unsigned>(games), aimPercent[games % 3]);
    bool celebrating = false;
    for (long inGame = 0; inGame < EventsPerGameAtMost && !game.form.Label[8].visible;
         ++inGame, ++events) {
      child.act();
      ASSERT_NO_FATAL_FAILURE(expectSound(game.form, child))
          << "game " << games << " event " << inGame;
      if (game.form.Panel[10].raised) celebrating = true;
    }
    if (celebrating) {
      // A won final always reaches the banner.
      game.clock.runUntilIdle();
      ASSERT_TRUE(game.form.Label[8].visible) << "game " << games;
      ++banners;
    }
    ++games;
  }
  RecordProperty("games", games);
  RecordProperty("banners", banners);
  EXPECT_GT(banners, 0);
}

}  // namespace
}  // namespace zorvik::testing
