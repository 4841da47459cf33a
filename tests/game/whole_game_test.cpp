// One whole game from the first question to the victory banner, with a failed
// table and a failed final on the way, in each language.

#include <gtest/gtest.h>

#include "tests/support/game_fixture.h"

namespace zorvik::testing {
namespace {

struct LanguageCase {
  void (TForm1::*choose)();
  const char* repeatTable;  // after failing the table of 4
  const char* onToFinal;
  const char* repeatFinal;
  const char* returnButton;
  const char* victory;
};

class WholeGame : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(WholeGame, FromFirstQuestionToTheBanner) {
  const LanguageCase& language = GetParam();
  GameFixture game(42);
  game.files.addFullPack();
  game.start();
  (game.form.*language.choose)();

  for (int stage = 1; stage <= 8; ++stage) {
    if (stage == 3) {
      game.playAttempt(2);
      EXPECT_EQ(game.form.Memo1.lines[1], language.repeatTable);
      EXPECT_EQ(game.form.xpButton[NextButton].caption, language.returnButton);
      game.pressNext();
    }
    game.playAttempt();
    ASSERT_EQ(game.form.State.Stage, stage + 1);
    game.pressNext();
    if (stage == 8) {
      EXPECT_EQ(game.form.Memo1.lines[1], language.onToFinal);
    }
  }

  game.playAttempt(1);
  EXPECT_EQ(game.form.Memo1.lines[1], language.repeatFinal);
  game.pressNext();
  game.playAttempt();  // runs the celebration and the slideshow to their end

  EXPECT_TRUE(game.form.Label[8].visible);
  EXPECT_EQ(game.form.Label[8].caption, language.victory);
  EXPECT_TRUE(game.form.Panel[10].raised);
  for (int cell = 1; cell <= 25; ++cell) EXPECT_FALSE(game.isVisible(cell)) << cell;
  EXPECT_FALSE(game.clock.anyTimerRunning());
}

INSTANTIATE_TEST_SUITE_P(
    InEveryLanguage, WholeGame,
    ::testing::Values(
        LanguageCase{&TForm1::UA1Click, "Повернемось до множення на 4", "  Переходимо до фіналу!",
                     "Повернемось до фіналу", "Повернутись", "Перемога!"},
        LanguageCase{&TForm1::RU1Click, "Вернемся к умножению на 4", "  Переходим к финалу!",
                     "Вернемся в финал", "Вернуться", "Победа!"},
        LanguageCase{&TForm1::EN1Click, "Let`s return to multiplication on 4",
                     "  Lets take finale!", "Let`s return to final", "Return", "Victory!"}));

}  // namespace
}  // namespace zorvik::testing
