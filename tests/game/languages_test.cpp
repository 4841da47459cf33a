// The text table and the language menu.

#include <gtest/gtest.h>

#include "build_settings.h"
#include "tests/support/game_fixture.h"

namespace zorvik::testing {
namespace {

// Checks the texts of the three languages against a literal table, then clicks the language menu
// and looks at what the window shows. Each row pairs a key with its text per language, and texts
// that take a number are tested apart because they are built by textWithNumber(). The menu tests
// depend on the click count kept in State: a click is taken only when that count stands at zero,
// so the order of clicks within a test matters.
struct Row {
  TextKey key;
  const char* ukrainian;
  const char* russian;
  const char* english;
};

// Blanks, double blanks and the grave accent are part of the texts.
const Row Table[] = {
    {TextKey::TextWindowCaption, "Zorvik 2.0", "Zorvik 2.0", "Zorvik 2.0"},
    {TextKey::TextDownloadLabel, "Скачати  цю  та  інші  програми  на  сайті ",
     "Скачать эту и другие программы на ", "Download this and other programs on the "},
    {TextKey::TextDeveloperLabel, "Сайт  розробника ",
     "Сайт раработчика: ", "Site  of  developer "},
    {TextKey::TextAuthorCredit, build_settings::AuthorCreditUkrainian,
     build_settings::AuthorCreditRussian, build_settings::AuthorCreditEnglish},
    {TextKey::TextNextButton, "Перейти", "Перейти", "Next"},
    {TextKey::TextReturnButton, "Повернутись", "Вернуться", "Return"},
    {TextKey::TextFinalMarker, "Фінал", "Финал", "Final"},
    {TextKey::TextFinalTitle, "Мисливці на драконів", "Охотники на драконов", "Dragons Hunters"},
    {TextKey::TextMistakes, " Добре! Але присутні помилки!", "Хорошо! Но допускаешь ошибки!",
     "Good! But you commit mistakes!"},
    {TextKey::TextBackToFinal, "Повернемось до фіналу", "Вернемся в финал",
     "Let\x60s return to final"},
    {TextKey::TextPerfect, "  Розумниця! Жодної помилки!", "  Умница! Без единой ошибки!",
     "  Great! Without any mistake!"},
    {TextKey::TextOnToFinal, "  Переходимо до фіналу!", "  Переходим к финалу!",
     "  Lets take finale!"},
    {TextKey::TextVictory, "Перемога!", "Победа!", "Victory!"},
    {TextKey::CaptionFileName, "umnua.tab", "umnru.tab", "umnen.tab"},
};

// Each column is compared under its own language, so swapped translations fail as well as changed
// blanks: 14 rows give 42 comparisons.
TEST(TextTable, EveryTextExactlyAsWritten) {
  for (const Row& row : Table) {
    EXPECT_EQ(text(row.key, Language::Ukrainian), row.ukrainian);
    EXPECT_EQ(text(row.key, Language::Russian), row.russian);
    EXPECT_EQ(text(row.key, Language::English), row.english);
  }
}

// The number passed in is the factor itself, not the stage: 2 gives "множення на 2", which belongs
// to stage 1.
TEST(TextTable, TextsWithANumber) {
  EXPECT_EQ(textWithNumber(TextKey::TextBackToTable, Language::Ukrainian, 2),
            "Повернемось до множення на 2");
  EXPECT_EQ(textWithNumber(TextKey::TextBackToTable, Language::Russian, 9),
            "Вернемся к умножению на 9");
  EXPECT_EQ(textWithNumber(TextKey::TextBackToTable, Language::English, 5),
            "Let\x60s return to multiplication on 5");
  EXPECT_EQ(textWithNumber(TextKey::TextOnToTable, Language::Ukrainian, 3),
            "  Переходимо до множення на 3");
  EXPECT_EQ(textWithNumber(TextKey::TextOnToTable, Language::Russian, 8),
            "  Переходим к умножению на 8");
  EXPECT_EQ(textWithNumber(TextKey::TextOnToTable, Language::English, 4), "  Lets take 4 times 4");
}

// Starts a game without adding the file pack; the captions and marks checked here come from the
// form itself.
class LanguageMenu : public ::testing::Test {
 protected:
  void SetUp() override { game.start(); }
  GameFixture game;
  TForm1& form = game.form;
};

// One click must reach the labels, the button and the final's marker together, and the mark must
// sit on one entry only.
TEST_F(LanguageMenu, FirstClickSetsTheWindowTextsAndTheMark) {
  form.RU1Click();
  EXPECT_EQ(form.Label[1].caption, "Скачать эту и другие программы на ");
  EXPECT_EQ(form.Label[3].caption, "Сайт раработчика: ");
  EXPECT_EQ(form.Label[5].caption, build_settings::AuthorCreditRussian);
  EXPECT_EQ(form.xpButton[NextButton].caption, "Перейти");
  EXPECT_EQ(form.Panel[10].caption, "Финал");
  EXPECT_TRUE(form.RU1.isDefault);
  EXPECT_FALSE(form.UA1.isDefault);
  EXPECT_FALSE(form.EN1.isDefault);
  EXPECT_EQ(form.UiLanguage(), Language::Russian);
}

// Even a first click on the current language uses the choice up.
TEST_F(LanguageMenu, OnlyTheFirstClickOfTheRunCounts) {
  form.UA1Click();
  EXPECT_EQ(form.Label[1].caption, "Скачати  цю  та  інші  програми  на  сайті ");
  EXPECT_EQ(form.Label[3].caption, "Сайт  розробника ");
  // Both later clicks name other languages, so a choice that was still open would move the mark
  // and change the marker's text.
  form.EN1Click();
  form.RU1Click();
  EXPECT_TRUE(form.UA1.isDefault);
  EXPECT_EQ(form.Panel[10].caption, "Фінал");
}

// The click count wraps at 256. Click 1 takes Ukrainian, clicks 2 to 256 are ignored, and the last
// of them brings the count back to 0, so click 257 is taken again and sets English.
TEST_F(LanguageMenu, ClickTwoHundredFiftySevenActsLikeAFirstClick) {
  form.UA1Click();
  // 255 clicks, which with the one above make 256.
  for (int click = 2; click <= 256; ++click) form.EN1Click();
  EXPECT_EQ(form.State.LanguageClicks, 0);
  EXPECT_EQ(form.UiLanguage(), Language::Ukrainian);
  form.EN1Click();
  EXPECT_EQ(form.UiLanguage(), Language::English);
  EXPECT_EQ(form.Panel[10].caption, "Final");
}

// An attempt with one mistake leaves a message on show and the button reading "Повернутись". The
// language click rewrites the button with the plain Next text but does not build the message
// again.
TEST_F(LanguageMenu, MessageOnShowKeepsItsLanguageButTheButtonChanges) {
  game.playAttempt(1);
  ASSERT_EQ(form.xpButton[NextButton].caption, "Повернутись");
  form.EN1Click();
  EXPECT_EQ(form.Memo1.lines[0], " Добре! Але присутні помилки!");
  EXPECT_EQ(form.xpButton[NextButton].caption, "Next");
  // The press must still start the deal-in, so what the button does cannot depend on its caption.
  game.pressNext();
  EXPECT_TRUE(form.Timer4.enabled());  // the button keeps its function
}

}  // namespace
}  // namespace zorvik::testing
