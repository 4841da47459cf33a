#include "text/class_texts.h"

#include <array>

#include "text/in_three_languages.h"

namespace zorvik {
namespace {

constexpr auto ClassRows = std::to_array<InThreeLanguages>({
    {"Zorvik 2.0 — клас", "Zorvik 2.0 — класс", "Zorvik 2.0 — class"},
    {"Клас у теці %1", "Класс в папке %1", "The class in %1"},
    {"Читаю записи: %1 з %2", "Читаю записи: %1 из %2", "Reading the records: %1 of %2"},
    {"Дитина", "Ребёнок", "Child"},
    {"Правильно останнім часом", "Верно в последнее время", "Facts right lately"},
    {"Відповідей", "Ответов", "Answers"},
    {"Грали востаннє", "Играли в последний раз", "Last played"},
    {"Варто повторити", "Стоит повторить", "Needs practice most"},
    {"Клас: у скількох дітей приклад правильно останнім часом / скільком варто його повторити",
     "Класс: у скольких детей пример верно в последнее время / скольким стоит его повторить",
     "The class: children with the fact right lately / children who need practice on it"},
    {"%1 × %2 = %3: правильно останнім часом у %4 з %5 дітей, варто повторити %6",
     "%1 × %2 = %3: верно в последнее время у %4 из %5 детей, стоит повторить %6",
     "%1 × %2 = %3: right lately for %4 of %5 children, %6 need practice"},
    {"Приклади дитини %1", "Примеры ребёнка %1", "The facts of %1"},
    {"Клацніть дитину в таблиці, щоб побачити її приклади.",
     "Щёлкните ребёнка в таблице, чтобы увидеть его примеры.",
     "Click a child in the table to see the child's own facts."},
    {"Не вдалося прочитати:", "Не удалось прочитать:", "Could not be read:"},
    {"У цій теці немає жодного запису успіхів, який можна прочитати.",
     "В этой папке нет ни одной записи успехов, которую можно прочитать.",
     "This folder holds no progress record that can be read."},
    {"Теку %1 не вдалося прочитати: %2", "Папку %1 не удалось прочитать: %2",
     "The folder %1 could not be read: %2"},
});
static_assert(ClassRows.size() == static_cast<std::size_t>(ClassText::Count),
              "one row for each key");

}  // namespace

std::string classText(ClassText key, Language language) {
  return ClassRows[static_cast<std::size_t>(key)].in(language);
}

}  // namespace zorvik
