/*
 * Looks up one of the class window's texts by key and language. The key's number picks the row and
 * the language picks the string in it, so the order of the rows is part of the lookup.
 * Placeholders such as %1 come back unfilled; filling them is the caller's work.
 */
#include "text/class_texts.h"

#include <array>

#include "text/in_three_languages.h"

namespace zorvik {
namespace {

// Rows stand in the order of ClassText, and each holds Ukrainian, Russian, then English.
// ClassText::Reading has the value 2 and so gets the third row. A placeholder keeps its number in
// all three languages even where its place in the sentence moves: %4 follows the word for children
// in Ukrainian and precedes it in English. A missing string would leave a null pointer in the row,
// which the row count below does not reveal.
constexpr auto ClassRows = std::to_array<InThreeLanguages>({
    {"Zorvik 2.0 — клас", "Zorvik 2.0 — класс", "Zorvik 2.0 — class"},
    {"Клас у теці %1", "Класс в папке %1", "The class in %1"},
    {"Читаю записи: %1 з %2", "Читаю записи: %1 из %2", "Reading the records: %1 of %2"},
    {"Дитина", "Ребёнок", "Child"},
    {"Знає прикладів", "Знает примеров", "Facts known"},
    {"Відповідей", "Ответов", "Answers"},
    {"Грали востаннє", "Играли в последний раз", "Last played"},
    {"Варто повторити", "Стоит повторить", "Needs practice most"},
    {"Комп'ютери", "Компьютеры", "Machines"},
    {"Записи, з яких відповіді дитини: один код на кожен комп'ютер чи обліковий запис, той самий "
     "у кожній копії одного запису; назва файлу для запису старішої версії гри.",
     "Записи, из которых ответы ребёнка: один код на каждый компьютер или учётную запись, тот же "
     "в каждой копии одной записи; имя файла для записи более старой версии игры.",
     "The records the child's answers came from: one id for each machine or account, the same in "
     "every copy of one record; a file's name for a record from an older version of the game."},
    {"Клас", "Класс", "The class"},
    {"Колір — стан, у якому найбільше дітей; число — скільки дітей у цьому стані. Наведіть на "
     "клітинку, щоб побачити всі стани.",
     "Цвет — состояние, в котором больше всего детей; число — сколько детей в этом состоянии. "
     "Наведите на клетку, чтобы увидеть все состояния.",
     "Colour: the state most children are in; number: how many children are in that state. "
     "Point at a cell to see every state."},
    {"%1 × %2 = %3; дітей %4: %5", "%1 × %2 = %3; детей %4: %5", "%1 × %2 = %3; %4 children: %5"},
    {"%1: %2", "%1: %2", "%1: %2"},
    {"Приклади дитини %1", "Примеры ребёнка %1", "The facts of %1"},
    {"Клацніть дитину в таблиці, щоб побачити її приклади.",
     "Щёлкните ребёнка в таблице, чтобы увидеть его примеры.",
     "Click a child in the table to see the child's own facts."},
    {"Колір — стан прикладу; число — скільки відповідей на нього дала дитина.",
     "Цвет — состояние примера; число — сколько ответов на него дал ребёнок.",
     "Colour: the state of the fact; number: how many answers the child gave to it."},
    {"Не вдалося прочитати:", "Не удалось прочитать:", "Could not be read:"},
    {"копія не ціла: її ще записують, або запис обірвався",
     "копия не целая: её ещё записывают, или запись оборвалась",
     "not a whole copy: it is still being written, or its writing was cut short"},
    {"У цій теці немає жодного запису успіхів, який можна прочитати.",
     "В этой папке нет ни одной записи успехов, которую можно прочитать.",
     "This folder holds no progress record that can be read."},
    {"Теку %1 не вдалося прочитати: %2", "Папку %1 не удалось прочитать: %2",
     "The folder %1 could not be read: %2"},
});
// Catches a key added without a row; there are 21 of each. Two swapped rows still pass, so a new
// row must go at its key's place.
static_assert(ClassRows.size() == static_cast<std::size_t>(ClassText::Count),
              "one row for each key");

}  // namespace

// The key must be a real entry: Count would index one past the last row.
std::string classText(ClassText key, Language language) {
  return ClassRows[static_cast<std::size_t>(key)].in(language);
}

}  // namespace zorvik
