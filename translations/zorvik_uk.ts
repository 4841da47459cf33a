<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>Class</name>
    <message>
        <source>Zorvik 2.0 — class</source>
        <translation>Zorvik 2.0 — клас</translation>
    </message>
    <message>
        <source>The class in %1</source>
        <translation>Клас у теці %1</translation>
    </message>
    <message>
        <source>Reading the records: %1 of %2</source>
        <translation>Читаю записи: %1 з %2</translation>
    </message>
    <message>
        <source>Child</source>
        <translation>Дитина</translation>
    </message>
    <message>
        <source>Facts known</source>
        <translation>Знає прикладів</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Відповідей</translation>
    </message>
    <message>
        <source>Last played</source>
        <translation>Грали востаннє</translation>
    </message>
    <message>
        <source>Needs practice most</source>
        <translation>Варто повторити</translation>
    </message>
    <message>
        <source>Machines</source>
        <translation>Комп&apos;ютери</translation>
    </message>
    <message>
        <source>The records the child&apos;s answers came from: one id for each machine or account, the same in every copy of one record; a file&apos;s name for a record from an older version of the game.</source>
        <translation>Записи, з яких відповіді дитини: один код на кожен комп&apos;ютер чи обліковий запис, той самий у кожній копії одного запису; назва файлу для запису старішої версії гри.</translation>
    </message>
    <message>
        <source>The class</source>
        <translation>Клас</translation>
    </message>
    <message>
        <source>Colour: the state most children are in; number: how many children are in that state. Point at a cell to see every state.</source>
        <translation>Колір — стан, у якому найбільше дітей; число — скільки дітей у цьому стані. Наведіть на клітинку, щоб побачити всі стани.</translation>
    </message>
    <message>
        <source>%1 × %2 = %3; %4 children: %5</source>
        <translation>%1 × %2 = %3; дітей %4: %5</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The facts of %1</source>
        <translation>Приклади дитини %1</translation>
    </message>
    <message>
        <source>Click a child in the table to see the child&apos;s own facts.</source>
        <translation>Клацніть дитину в таблиці, щоб побачити її приклади.</translation>
    </message>
    <message>
        <source>Colour: the state of the fact; number: how many answers the child gave to it.</source>
        <translation>Колір — стан прикладу; число — скільки відповідей на нього дала дитина.</translation>
    </message>
    <message>
        <source>Could not be read:</source>
        <translation>Не вдалося прочитати:</translation>
    </message>
    <message>
        <source>not a whole copy: it is still being written, or its writing was cut short</source>
        <translation>копія не ціла: її ще записують, або запис обірвався</translation>
    </message>
    <message>
        <source>This folder holds no progress record that can be read.</source>
        <translation>У цій теці немає жодного запису успіхів, який можна прочитати.</translation>
    </message>
    <message>
        <source>The folder %1 could not be read: %2</source>
        <translation>Теку %1 не вдалося прочитати: %2</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Download this and other programs on the </source>
        <translation>Скачати  цю  та  інші  програми  на  сайті </translation>
    </message>
    <message>
        <source>Site  of  developer </source>
        <translation>Сайт  розробника </translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Перейти</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Повернутись</translation>
    </message>
    <message>
        <source>Final</source>
        <translation>Фінал</translation>
    </message>
    <message>
        <source>Dragons Hunters</source>
        <translation>Мисливці на драконів</translation>
    </message>
    <message>
        <source>Good! But you commit mistakes!</source>
        <translation> Добре! Але присутні помилки!</translation>
    </message>
    <message>
        <source>Let`s return to final</source>
        <translation>Повернемось до фіналу</translation>
    </message>
    <message>
        <source>Let`s return to multiplication on %1</source>
        <translation>Повернемось до множення на %1</translation>
    </message>
    <message>
        <source>  Great! Without any mistake!</source>
        <translation>  Розумниця! Жодної помилки!</translation>
    </message>
    <message>
        <source>  Lets take finale!</source>
        <translation>  Переходимо до фіналу!</translation>
    </message>
    <message>
        <source>  Lets take %1 times %1</source>
        <translation>  Переходимо до множення на %1</translation>
    </message>
    <message>
        <source>Victory!</source>
        <translation>Перемога!</translation>
    </message>
    <message>
        <source>Next: another round</source>
        <translation>Далі — ще одне тренування</translation>
    </message>
    <message>
        <source>Download this and other programs on the site:</source>
        <translation>Скачати цю та інші програми на сайті:</translation>
    </message>
    <message>
        <source>Developer&apos;s site:</source>
        <translation>Сайт розробника:</translation>
    </message>
    <message>
        <source>Practice: %1 of %2 right</source>
        <translation>Тренування: %1 з %2 правильно</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>Ukrainian</source>
        <translation>Українська</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Російська</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Англійська</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Zorvik 2.0 — my pictures</source>
        <translation>Zorvik 2.0 — мої малюнки</translation>
    </message>
    <message>
        <source>The game shows your pictures, captions and melodies instead of its own. They lie in %1.</source>
        <translation>Гра показує ваші малюнки, підписи й мелодії замість своїх. Вони лежать у %1.</translation>
    </message>
    <message>
        <source>Captions:</source>
        <translation>Підписи:</translation>
    </message>
    <message>
        <source>Picture %1</source>
        <translation>Малюнок %1</translation>
    </message>
    <message>
        <source>yours</source>
        <translation>від вас</translation>
    </message>
    <message>
        <source>the game&apos;s</source>
        <translation>з гри</translation>
    </message>
    <message>
        <source>Melody: %1</source>
        <translation>Мелодія: %1</translation>
    </message>
    <message>
        <source>No melody</source>
        <translation>Без мелодії</translation>
    </message>
    <message>
        <source>Replace picture…</source>
        <translation>Замінити малюнок…</translation>
    </message>
    <message>
        <source>Replace melody…</source>
        <translation>Замінити мелодію…</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Слухати</translation>
    </message>
    <message>
        <source>Use the game&apos;s again</source>
        <translation>Повернути з гри</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Малюнки</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Звуки</translation>
    </message>
    <message>
        <source>Not changed</source>
        <translation>Не змінено</translation>
    </message>
    <message>
        <source>My pictures…</source>
        <translation>Мої малюнки…</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Zorvik 2.0 — progress</source>
        <translation>Zorvik 2.0 — успіхи</translation>
    </message>
    <message>
        <source>Progress of %1</source>
        <translation>Успіхи гравця %1</translation>
    </message>
    <message>
        <source>No answers yet. Once the child plays, every fact of the tables from 2 to 9 appears here, with what needs practice and how much was practised each day.</source>
        <translation>Відповідей ще немає. Коли дитина пограє, тут з&apos;явиться кожен приклад таблиць від 2 до 9, те, що варто повторити, і скільки дитина вправлялася кожного дня.</translation>
    </message>
    <message>
        <source>not asked yet</source>
        <translation>ще не питали</translation>
    </message>
    <message>
        <source>learning</source>
        <translation>вчить</translation>
    </message>
    <message>
        <source>right but slow</source>
        <translation>правильно, але повільно</translation>
    </message>
    <message>
        <source>right so far</source>
        <translation>поки що правильно</translation>
    </message>
    <message>
        <source>known</source>
        <translation>знає</translation>
    </message>
    <message>
        <source>mastered</source>
        <translation>засвоєно</translation>
    </message>
    <message>
        <source>%1 × %2 = %3: %4; %5, %6 right, %7 wrong</source>
        <translation>%1 × %2 = %3: %4; %5, правильних %6, помилок %7</translation>
    </message>
    <message>
        <source>; median answer time %1 s</source>
        <translation>; медіанний час відповіді %1 с</translation>
    </message>
    <message>
        <source>%1 × %2 = %3: %4 answers, %5 right, %6 wrong</source>
        <translation>%1 × %2 = %3: відповідей %4, правильних %5, помилок %6</translation>
    </message>
    <message>
        <source>Needs practice most</source>
        <translation>Варто повторити</translation>
    </message>
    <message>
        <source>%1 × %2: wrong at %3 of the last %4 first tries</source>
        <translation>%1 × %2: помилка в %3 з останніх %4 перших спроб</translation>
    </message>
    <message>
        <source>%1 × %2: right but slow</source>
        <translation>%1 × %2: правильно, але повільно</translation>
    </message>
    <message>
        <source>Nothing: every fact asked lately was right at the first try.</source>
        <translation>Нічого: кожен приклад останнім часом правильно з першої спроби.</translation>
    </message>
    <message>
        <source>Answers per day, the last four weeks</source>
        <translation>Відповідей за день, останні чотири тижні</translation>
    </message>
    <message>
        <source>Export for a spreadsheet…</source>
        <translation>Зберегти для таблиці…</translation>
    </message>
    <message>
        <source>Export the progress</source>
        <translation>Зберегти успіхи</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>Не вдалося записати %1: %2</translation>
    </message>
    <message>
        <source>Forget this record</source>
        <translation>Забути ці успіхи</translation>
    </message>
    <message>
        <source>Forget every answer in this record? They cannot be brought back.</source>
        <translation>Забути кожну відповідь цього запису? Повернути їх буде неможливо.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>The progress record could not be read: %1</source>
        <translation>Запис успіхів не вдалося прочитати: %1</translation>
    </message>
    <message>
        <source>Save a copy for the teacher…</source>
        <translation>Зберегти копію для вчителя…</translation>
    </message>
    <message>
        <source>Save a copy of the record</source>
        <translation>Зберегти копію запису</translation>
    </message>
    <message>
        <source>Open a class folder…</source>
        <translation>Відкрити теку класу…</translation>
    </message>
    <message>
        <source>Time for an answer:</source>
        <translation>Час на відповідь:</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>%1 s (default)</source>
        <translation>%1 с (типово)</translation>
    </message>
    <message>
        <source>no limit</source>
        <translation>без обмеження</translation>
    </message>
    <message>
        <source>A right answer that took longer shows as “right but slow”. The game keeps this time for each player.</source>
        <translation>Правильна відповідь, що забрала більше часу, показана як «правильно, але повільно». Гра зберігає цей час для кожного гравця.</translation>
    </message>
    <message>
        <source>The time for an answer could not be saved: %1</source>
        <translation>Час на відповідь не вдалося зберегти: %1</translation>
    </message>
    <message>
        <source>Practise these now</source>
        <translation>Повторити їх зараз</translation>
    </message>
    <message>
        <source>The game could not be started.</source>
        <translation>Гру не вдалося запустити.</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>There are no answers for the name %1. The record has answers for: %2.</source>
        <translation>Для імені %1 відповідей немає. У записі є відповіді для: %2.</translation>
    </message>
    <message>
        <source>There are no answers without a player&apos;s name. The record has answers for: %1.</source>
        <translation>Відповідей без імені гравця немає. У записі є відповіді для: %1.</translation>
    </message>
    <message>
        <source>the player without a name</source>
        <translation>гравця без імені</translation>
    </message>
    <message>
        <source>%1 holds a copy of another record, another child&apos;s perhaps. Write this copy over it?</source>
        <translation>У %1 лежить копія іншого запису, можливо, іншої дитини. Записати цю копію замість неї?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Замінити</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Збережено: %1</translation>
    </message>
    <message>
        <source>Class folder: %1</source>
        <translation>Тека класу: %1</translation>
    </message>
    <message>
        <source>Class folder: none</source>
        <translation>Тека класу: не вибрано</translation>
    </message>
    <message>
        <source>After every table, practice round and final the game copies the child&apos;s record here, for the teacher.</source>
        <translation>Після кожної таблиці, вправи та фіналу гра копіює сюди запис дитини для вчителя.</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>Змінити…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Прибрати</translation>
    </message>
    <message>
        <source>Class folder</source>
        <translation>Тека класу</translation>
    </message>
    <message>
        <source>The class folder was not changed: %1</source>
        <translation>Теку класу не змінено: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n answer(s)</source>
        <translation>
            <numerusform>%n відповідь</numerusform>
            <numerusform>%n відповіді</numerusform>
            <numerusform>%n відповідей</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>Right!</source>
        <translation>Правильно!</translation>
    </message>
    <message>
        <source>Wrong.</source>
        <translation>Помилка.</translation>
    </message>
    <message>
        <source>Right answers</source>
        <translation>Правильні відповіді</translation>
    </message>
    <message>
        <source>Wrong answers</source>
        <translation>Помилки</translation>
    </message>
    <message>
        <source> of </source>
        <translation> з </translation>
    </message>
    <message>
        <source>Table of </source>
        <translation>Множення на </translation>
    </message>
    <message>
        <source>passed</source>
        <translation>пройдено</translation>
    </message>
    <message>
        <source>still to come</source>
        <translation>ще попереду</translation>
    </message>
    <message>
        <source>blank cell</source>
        <translation>порожня клітинка</translation>
    </message>
    <message>
        <source>Picture under the cells</source>
        <translation>Картинка під клітинками</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Тло</translation>
    </message>
</context>
</TS>
