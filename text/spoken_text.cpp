#include "text/spoken_text.h"

#include <array>

namespace zorvik {
namespace {

struct Entry {
  const char* ukrainian;
  const char* russian;
  const char* english;
};

// "Right" and "Wrong" start with different sounds and differ in length, so a
// child tells them apart from the first syllable.
constexpr std::array<Entry, 11> Table = {{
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
}};

}  // namespace

std::string spokenText(SpokenKey key, Language language) {
  const Entry& entry = Table[static_cast<std::size_t>(key)];
  switch (language) {
    case Language::Russian:
      return entry.russian;
    case Language::English:
      return entry.english;
    case Language::Ukrainian:
      break;
  }
  return entry.ukrainian;
}

}  // namespace zorvik
