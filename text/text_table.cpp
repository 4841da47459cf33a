/*
 * Looks up interface texts in one constant table: the key picks the row and the language picks the
 * column. Two further functions make sentences with numbers in them, one from its own words and
 * one by adding to a looked-up text. Nothing here changes at run time, so calls may come in any
 * order.
 */
#include "text/text_table.h"

#include <array>

#include "build_settings.h"
#include "text/in_three_languages.h"

namespace zorvik {
namespace {

// Every blank counts: several texts start or end with blanks, or have two
// between words, and "Let`s" is written with the grave accent.
constexpr auto WindowRows = std::to_array<InThreeLanguages>({
    {"Zorvik 2.0", "Zorvik 2.0", "Zorvik 2.0"},
    {"Скачати  цю  та  інші  програми  на  сайті ", "Скачать эту и другие программы на ",
     "Download this and other programs on the "},
    {"Сайт  розробника ", "Сайт раработчика: ", "Site  of  developer "},
    {build_settings::AuthorCreditUkrainian, build_settings::AuthorCreditRussian,
     build_settings::AuthorCreditEnglish},
    {"Перейти", "Перейти", "Next"},
    {"Повернутись", "Вернуться", "Return"},
    {"Фінал", "Финал", "Final"},
    {"Мисливці на драконів", "Охотники на драконов", "Dragons Hunters"},
    {" Добре! Але присутні помилки!", "Хорошо! Но допускаешь ошибки!",
     "Good! But you commit mistakes!"},
    {"Повернемось до фіналу", "Вернемся в финал", "Let`s return to final"},
    {"Повернемось до множення на ", "Вернемся к умножению на ",
     "Let`s return to multiplication on "},
    {"  Розумниця! Жодної помилки!", "  Умница! Без единой ошибки!",
     "  Great! Without any mistake!"},
    {"  Переходимо до фіналу!", "  Переходим к финалу!", "  Lets take finale!"},
    {"  Переходимо до множення на ", "  Переходим к умножению на ", "  Lets take "},
    {"Перемога!", "Победа!", "Victory!"},
    {"umnua.tab", "umnru.tab", "umnen.tab"},
    {"Далі — ще одне тренування", "Дальше — ещё одна тренировка", "Next: another round"},
});
// The array takes its length from the rows, so a key added without a row stops the build. Two
// swapped rows would still pass, so keep the rows in the order of TextKey.
static_assert(WindowRows.size() == static_cast<std::size_t>(TextKey::Count),
              "one row for each key");

}  // namespace

std::string text(TextKey key, Language language) {
  // The key is the index and has no range check, so Count, which has no row, must not be passed.
  return WindowRows[static_cast<std::size_t>(key)].in(language);
}

std::string practiceResultText(Language language, int right, int asked) {
  const std::string counts = std::to_string(right) + " ";
  const std::string of = " " + std::to_string(asked);
  switch (language) {
    case Language::Ukrainian:
      return "Тренування: " + counts + "з" + of + " правильно";
    case Language::Russian:
      return "Тренировка: " + counts + "из" + of + " правильно";
    case Language::English:
      break;
  }
  // English leaves the switch to end up here, which also gives any other value a result.
  return "Practice: " + counts + "of" + of + " right";
}

std::string textWithNumber(TextKey key, Language language, int number) {
  const std::string n = std::to_string(number);
  // With 7 this gives "  Lets take 7 times 7"; other texts get the number once, at their end.
  if (key == TextKey::TextOnToTable && language == Language::English) {
    return text(key, language) + n + " times " + n;
  }
  return text(key, language) + n;
}

}  // namespace zorvik
