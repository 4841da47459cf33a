#include "text/spoken_text.h"

#include <array>

#include "text/in_three_languages.h"

namespace zorvik {
namespace {

// "Right" and "Wrong" start with different sounds and differ in length, so a
// child tells them apart from the first syllable.
constexpr auto SpokenRows = std::to_array<InThreeLanguages>({
    {"Правильно!", "Правильно!", "Right!"},
    {"Помилка.", "Ошибка.", "Wrong."},
    {"Правильні відповіді", "Правильные ответы", "Right answers"},
    {"Помилки", "Ошибки", "Wrong answers"},
    {" з ", " из ", " of "},
    {"Множення на ", "Умножение на ", "Table of "},
    {"пройдено", "пройдено", "passed"},
    {"ще попереду", "ещё впереди", "still to come"},
    {"порожня клітинка", "пустая клетка", "blank cell"},
    {"Картинка під клітинками", "Картинка под клетками", "Picture under the cells"},
    {"Тло", "Фон", "Background"},
});
static_assert(SpokenRows.size() == static_cast<std::size_t>(SpokenKey::Count),
              "one row for each key");

}  // namespace

std::string spokenText(SpokenKey key, Language language) {
  return SpokenRows[static_cast<std::size_t>(key)].in(language);
}

}  // namespace zorvik
