#include "text/progress_texts.h"

#include <array>

#include "text/in_three_languages.h"
#include "text/plural_form.h"

namespace zorvik {
namespace {

constexpr auto ProgressRows = std::to_array<InThreeLanguages>({
    {"Zorvik 2.0 — успіхи", "Zorvik 2.0 — успехи", "Zorvik 2.0 — progress"},
    {"Успіхи гравця %1", "Успехи игрока %1", "Progress of %1"},
    {"Відповідей ще немає. Коли дитина пограє, тут з'явиться кожен приклад таблиць від 2 до 9, "
     "те, що варто повторити, і скільки дитина вправлялася кожного дня.",
     "Ответов ещё нет. Когда ребёнок поиграет, здесь появится каждый пример таблиц от 2 до 9, "
     "то, что стоит повторить, и сколько ребёнок упражнялся каждый день.",
     "No answers yet. Once the child plays, every fact of the tables from 2 to 9 appears here, "
     "with what needs practice and how much was practised each day."},
    {"ще не питали", "ещё не спрашивали", "not asked yet"},
    {"вчить", "учит", "learning"},
    {"правильно, але повільно", "верно, но медленно", "right but slow"},
    {"поки що правильно", "пока верно", "right so far"},
    {"знає", "знает", "known"},
    {"засвоєно", "усвоено", "mastered"},
    {"%1 × %2 = %3: %4; %5, правильних %6, помилок %7",
     "%1 × %2 = %3: %4; %5, верных %6, ошибок %7", "%1 × %2 = %3: %4; %5, %6 right, %7 wrong"},
    {"; медіанний час відповіді %1 с", "; медианное время ответа %1 с",
     "; median answer time %1 s"},
    {"%1 × %2 = %3: відповідей %4, правильних %5, помилок %6",
     "%1 × %2 = %3: ответов %4, верных %5, ошибок %6",
     "%1 × %2 = %3: %4 answers, %5 right, %6 wrong"},
    {"Варто повторити", "Стоит повторить", "Needs practice most"},
    {"%1 × %2: помилка в %3 з останніх %4 перших спроб",
     "%1 × %2: ошибка в %3 из последних %4 первых попыток",
     "%1 × %2: wrong at %3 of the last %4 first tries"},
    {"%1 × %2: правильно, але повільно", "%1 × %2: верно, но медленно", "%1 × %2: right but slow"},
    {"Нічого: кожен приклад останнім часом правильно з першої спроби.",
     "Ничего: каждый пример в последнее время верно с первой попытки.",
     "Nothing: every fact asked lately was right at the first try."},
    {"Відповідей за день, останні чотири тижні", "Ответов за день, последние четыре недели",
     "Answers per day, the last four weeks"},
    {"Зберегти для таблиці…", "Сохранить для таблицы…", "Export for a spreadsheet…"},
    {"Зберегти успіхи", "Сохранить успехи", "Export the progress"},
    {"Не вдалося записати %1: %2", "Не удалось записать %1: %2", "%1 could not be written: %2"},
    {"Забути ці успіхи", "Забыть эти успехи", "Forget this record"},
    {"Забути кожну відповідь цього запису? Повернути їх буде неможливо.",
     "Забыть каждый ответ этой записи? Вернуть их будет невозможно.",
     "Forget every answer in this record? They cannot be brought back."},
    {"Скасувати", "Отмена", "Cancel"},
    {"Запис успіхів не вдалося прочитати: %1", "Запись успехов не удалось прочитать: %1",
     "The progress record could not be read: %1"},
    {"Зберегти копію для вчителя…", "Сохранить копию для учителя…", "Save a copy for the teacher…"},
    {"Зберегти копію запису", "Сохранить копию записи", "Save a copy of the record"},
    {"Відкрити теку класу…", "Открыть папку класса…", "Open a class folder…"},
    {"Час на відповідь:", "Время на ответ:", "Time for an answer:"},
    {"%1 с", "%1 с", "%1 s"},
    {"%1 с (типово)", "%1 с (по умолчанию)", "%1 s (default)"},
    {"без обмеження", "без ограничения", "no limit"},
    {"Правильна відповідь, що забрала більше часу, показана як «правильно, але повільно». "
     "Гра зберігає цей час для кожного гравця.",
     "Верный ответ, занявший больше времени, показан как «верно, но медленно». "
     "Игра хранит это время для каждого игрока.",
     "A right answer that took longer shows as “right but slow”. The game keeps this time for "
     "each player."},
    {"Час на відповідь не вдалося зберегти: %1", "Время на ответ не удалось сохранить: %1",
     "The time for an answer could not be saved: %1"},
    {"Повторити їх зараз", "Повторить их сейчас", "Practise these now"},
    {"Гру не вдалося запустити.", "Игру не удалось запустить.", "The game could not be started."},
    {"«%1»", "«%1»", "“%1”"},
    {"Для імені %1 відповідей немає. У записі є відповіді для: %2.",
     "Для имени %1 ответов нет. В записи есть ответы для: %2.",
     "There are no answers for the name %1. The record has answers for: %2."},
    {"Відповідей без імені гравця немає. У записі є відповіді для: %1.",
     "Ответов без имени игрока нет. В записи есть ответы для: %1.",
     "There are no answers without a player's name. The record has answers for: %1."},
    {"гравця без імені", "игрока без имени", "the player without a name"},
    {"У %1 лежить копія іншого запису, можливо, іншої дитини. Записати цю копію замість неї?",
     "В %1 лежит копия другой записи, возможно, другого ребёнка. Записать эту копию вместо неё?",
     "%1 holds a copy of another record, another child's perhaps. Write this copy over it?"},
    {"Замінити", "Заменить", "Replace"},
    {"Збережено: %1", "Сохранено: %1", "Saved to %1"},
    {"Тека класу: %1", "Папка класса: %1", "Class folder: %1"},
    {"Тека класу: не вибрано", "Папка класса: не выбрана", "Class folder: none"},
    {"Після кожної таблиці, вправи та фіналу гра копіює сюди запис дитини для вчителя.",
     "После каждой таблицы, упражнения и финала игра копирует сюда запись ребёнка для учителя.",
     "After every table, practice round and final the game copies the child's record here, "
     "for the teacher."},
    {"Змінити…", "Изменить…", "Change…"},
    {"Прибрати", "Убрать", "Clear"},
    {"Тека класу", "Папка класса", "Class folder"},
    {"Теку класу не змінено: %1", "Папка класса не изменена: %1",
     "The class folder was not changed: %1"},
    {"Забути кожну відповідь гравця %1? Повернути їх буде неможливо.",
     "Забыть каждый ответ игрока %1? Вернуть их будет невозможно.",
     "Forget every answer of %1? They cannot be brought back."},
    {"Забути", "Забыть", "Forget"},
    {"Перш ніж відкрити вікна для дорослих, питати приклад, який розв'яже лише дорослий",
     "Прежде чем открыть окна для взрослых, спрашивать пример, который решит только взрослый",
     "Before the grown-ups' windows open, ask a question only a grown-up can answer"},
    {"Для дорослих", "Для взрослых", "For grown-ups"},
    {"Це вікно для дорослих. Скільки буде %1 × %2?",
     "Это окно для взрослых. Сколько будет %1 × %2?",
     "This window is for grown-ups. How much is %1 × %2?"},
    {"Неправильно. Ось інший приклад.", "Неверно. Вот другой пример.",
     "That is not right. Here is another one."},
    {"Відкрити", "Открыть", "Open"},
    {"Гравець:", "Игрок:", "Player:"},
    {"Додати дитину…", "Добавить ребёнка…", "Add a child…"},
    {"Перейменувати…", "Переименовать…", "Rename…"},
    {"Малюнок…", "Картинка…", "Picture…"},
    {"Віддати відповіді без імені", "Отдать ответы без имени", "Give the answers without a name"},
    {"Вилучити…", "Удалить…", "Remove…"},
    {"Додати дитину", "Добавить ребёнка", "Add a child"},
    {"Ім'я:", "Имя:", "Name:"},
    {"Перейменувати: %1", "Переименовать: %1", "Rename %1"},
    {"Вилучити дитину %1 і всі її відповіді? Спершу відповіді буде збережено в копії поруч "
     "із записом.",
     "Удалить ребёнка %1 и все его ответы? Сначала ответы будут сохранены в копии рядом с "
     "записью.",
     "Remove %1 and every answer of theirs? A copy of the answers is saved beside the record "
     "first."},
    {"Вилучити", "Удалить", "Remove"},
    {"Вилучено: %1. Копія відповідей: %2", "Удалено: %1. Копия ответов: %2",
     "%1 is removed. The copy of the answers is %2"},
    {"Малюнок гравця %1", "Картинка игрока %1", "Picture of %1"},
    {"Ваш власний файл…", "Ваш собственный файл…", "Your own picture file…"},
    {"%1 не є малюнком, який гра може прочитати: %2",
     "%1 не картинка, которую игра может прочитать: %2",
     "%1 is not a picture the game can read: %2"},
    {"Не вдалося змінити: %1", "Не удалось изменить: %1", "The change could not be made: %1"},
    {"без імені", "без имени", "without a name"},
});
static_assert(ProgressRows.size() == static_cast<std::size_t>(ProgressText::Count),
              "one row for each key");

// By PluralForm.
constexpr auto AnswerCountRows = std::to_array<InThreeLanguages>({
    {"%1 відповідь", "%1 ответ", "%1 answer"},
    {"%1 відповіді", "%1 ответа", "%1 answers"},
    {"%1 відповідей", "%1 ответов", "%1 answers"},
});

}  // namespace

std::string answerCount(std::int64_t count, Language language) {
  std::string text =
      AnswerCountRows[static_cast<std::size_t>(pluralFormOf(count, language))].in(language);
  return text.replace(text.find("%1"), 2, std::to_string(count));
}

std::string progressText(ProgressText key, Language language) {
  return ProgressRows[static_cast<std::size_t>(key)].in(language);
}

}  // namespace zorvik
