<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Class</name>
    <message>
        <source>Zorvik 2.0 — class</source>
        <translation>Zorvik 2.0 — класс</translation>
    </message>
    <message>
        <source>The class in %1</source>
        <translation>Класс в папке %1</translation>
    </message>
    <message>
        <source>Reading the records: %1 of %2</source>
        <translation>Читаю записи: %1 из %2</translation>
    </message>
    <message>
        <source>Child</source>
        <translation>Ребёнок</translation>
    </message>
    <message>
        <source>Facts known</source>
        <translation>Знает примеров</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Ответов</translation>
    </message>
    <message>
        <source>Last played</source>
        <translation>Играли в последний раз</translation>
    </message>
    <message>
        <source>Needs practice most</source>
        <translation>Стоит повторить</translation>
    </message>
    <message>
        <source>Machines</source>
        <translation>Компьютеры</translation>
    </message>
    <message>
        <source>The records the child&apos;s answers came from: one id for each machine or account, the same in every copy of one record; a file&apos;s name for a record from an older version of the game.</source>
        <translation>Записи, из которых ответы ребёнка: один код на каждый компьютер или учётную запись, тот же в каждой копии одной записи; имя файла для записи более старой версии игры.</translation>
    </message>
    <message>
        <source>The class</source>
        <translation>Класс</translation>
    </message>
    <message>
        <source>Colour: the state most children are in; number: how many children are in that state. Point at a cell to see every state.</source>
        <translation>Цвет — состояние, в котором больше всего детей; число — сколько детей в этом состоянии. Наведите на клетку, чтобы увидеть все состояния.</translation>
    </message>
    <message>
        <source>%1 × %2 = %3; %4 children: %5</source>
        <translation>%1 × %2 = %3; детей %4: %5</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The facts of %1</source>
        <translation>Примеры ребёнка %1</translation>
    </message>
    <message>
        <source>Click a child in the table to see the child&apos;s own facts.</source>
        <translation>Щёлкните ребёнка в таблице, чтобы увидеть его примеры.</translation>
    </message>
    <message>
        <source>Colour: the state of the fact; number: how many answers the child gave to it.</source>
        <translation>Цвет — состояние примера; число — сколько ответов на него дал ребёнок.</translation>
    </message>
    <message>
        <source>Could not be read:</source>
        <translation>Не удалось прочитать:</translation>
    </message>
    <message>
        <source>not a whole copy: it is still being written, or its writing was cut short</source>
        <translation>копия не целая: её ещё записывают, или запись оборвалась</translation>
    </message>
    <message>
        <source>This folder holds no progress record that can be read.</source>
        <translation>В этой папке нет ни одной записи успехов, которую можно прочитать.</translation>
    </message>
    <message>
        <source>The folder %1 could not be read: %2</source>
        <translation>Папку %1 не удалось прочитать: %2</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Download this and other programs on the </source>
        <translation>Скачать эту и другие программы на </translation>
    </message>
    <message>
        <source>Site  of  developer </source>
        <translation>Сайт раработчика: </translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Перейти</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Вернуться</translation>
    </message>
    <message>
        <source>Final</source>
        <translation>Финал</translation>
    </message>
    <message>
        <source>Dragons Hunters</source>
        <translation>Охотники на драконов</translation>
    </message>
    <message>
        <source>Good! But you commit mistakes!</source>
        <translation>Хорошо! Но допускаешь ошибки!</translation>
    </message>
    <message>
        <source>Let`s return to final</source>
        <translation>Вернемся в финал</translation>
    </message>
    <message>
        <source>Let`s return to multiplication on %1</source>
        <translation>Вернемся к умножению на %1</translation>
    </message>
    <message>
        <source>  Great! Without any mistake!</source>
        <translation>  Умница! Без единой ошибки!</translation>
    </message>
    <message>
        <source>  Lets take finale!</source>
        <translation>  Переходим к финалу!</translation>
    </message>
    <message>
        <source>  Lets take %1 times %1</source>
        <translation>  Переходим к умножению на %1</translation>
    </message>
    <message>
        <source>Victory!</source>
        <translation>Победа!</translation>
    </message>
    <message>
        <source>Next: another round</source>
        <translation>Дальше — ещё одна тренировка</translation>
    </message>
    <message>
        <source>Download this and other programs on the site:</source>
        <translation>Скачать эту и другие программы на сайте:</translation>
    </message>
    <message>
        <source>Developer&apos;s site:</source>
        <translation>Сайт разработчика:</translation>
    </message>
    <message>
        <source>Practice: %1 of %2 right</source>
        <translation>Тренировка: %1 из %2 правильно</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>Ukrainian</source>
        <translation>Украинский</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Английский</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Zorvik 2.0 — my pictures</source>
        <translation>Zorvik 2.0 — мои картинки</translation>
    </message>
    <message>
        <source>The game shows your pictures, captions and melodies instead of its own. They lie in %1.</source>
        <translation>Игра показывает ваши картинки, подписи и мелодии вместо своих. Они лежат в %1.</translation>
    </message>
    <message>
        <source>Captions:</source>
        <translation>Подписи:</translation>
    </message>
    <message>
        <source>Picture %1</source>
        <translation>Картинка %1</translation>
    </message>
    <message>
        <source>yours</source>
        <translation>от вас</translation>
    </message>
    <message>
        <source>the game&apos;s</source>
        <translation>из игры</translation>
    </message>
    <message>
        <source>Melody: %1</source>
        <translation>Мелодия: %1</translation>
    </message>
    <message>
        <source>No melody</source>
        <translation>Без мелодии</translation>
    </message>
    <message>
        <source>Replace picture…</source>
        <translation>Заменить картинку…</translation>
    </message>
    <message>
        <source>Replace melody…</source>
        <translation>Заменить мелодию…</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Слушать</translation>
    </message>
    <message>
        <source>Use the game&apos;s again</source>
        <translation>Вернуть из игры</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Картинки</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Звуки</translation>
    </message>
    <message>
        <source>Not changed</source>
        <translation>Не изменено</translation>
    </message>
    <message>
        <source>My pictures…</source>
        <translation>Мои картинки…</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Zorvik 2.0 — progress</source>
        <translation>Zorvik 2.0 — успехи</translation>
    </message>
    <message>
        <source>Progress of %1</source>
        <translation>Успехи игрока %1</translation>
    </message>
    <message>
        <source>No answers yet. Once the child plays, every fact of the tables from 2 to 9 appears here, with what needs practice and how much was practised each day.</source>
        <translation>Ответов ещё нет. Когда ребёнок поиграет, здесь появится каждый пример таблиц от 2 до 9, то, что стоит повторить, и сколько ребёнок упражнялся каждый день.</translation>
    </message>
    <message>
        <source>not asked yet</source>
        <translation>ещё не спрашивали</translation>
    </message>
    <message>
        <source>learning</source>
        <translation>учит</translation>
    </message>
    <message>
        <source>right but slow</source>
        <translation>верно, но медленно</translation>
    </message>
    <message>
        <source>right so far</source>
        <translation>пока верно</translation>
    </message>
    <message>
        <source>known</source>
        <translation>знает</translation>
    </message>
    <message>
        <source>mastered</source>
        <translation>усвоено</translation>
    </message>
    <message>
        <source>%1 × %2 = %3: %4; %5, %6 right, %7 wrong</source>
        <translation>%1 × %2 = %3: %4; %5, верных %6, ошибок %7</translation>
    </message>
    <message>
        <source>; median answer time %1 s</source>
        <translation>; медианное время ответа %1 с</translation>
    </message>
    <message>
        <source>%1 × %2 = %3: %4 answers, %5 right, %6 wrong</source>
        <translation>%1 × %2 = %3: ответов %4, верных %5, ошибок %6</translation>
    </message>
    <message>
        <source>Needs practice most</source>
        <translation>Стоит повторить</translation>
    </message>
    <message>
        <source>%1 × %2: wrong at %3 of the last %4 first tries</source>
        <translation>%1 × %2: ошибка в %3 из последних %4 первых попыток</translation>
    </message>
    <message>
        <source>%1 × %2: right but slow</source>
        <translation>%1 × %2: верно, но медленно</translation>
    </message>
    <message>
        <source>Nothing: every fact asked lately was right at the first try.</source>
        <translation>Ничего: каждый пример в последнее время верно с первой попытки.</translation>
    </message>
    <message>
        <source>Answers per day, the last four weeks</source>
        <translation>Ответов за день, последние четыре недели</translation>
    </message>
    <message>
        <source>Export for a spreadsheet…</source>
        <translation>Сохранить для таблицы…</translation>
    </message>
    <message>
        <source>Export the progress</source>
        <translation>Сохранить успехи</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>Не удалось записать %1: %2</translation>
    </message>
    <message>
        <source>Forget this record</source>
        <translation>Забыть эти успехи</translation>
    </message>
    <message>
        <source>Forget every answer in this record? They cannot be brought back.</source>
        <translation>Забыть каждый ответ этой записи? Вернуть их будет невозможно.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>The progress record could not be read: %1</source>
        <translation>Запись успехов не удалось прочитать: %1</translation>
    </message>
    <message>
        <source>Save a copy for the teacher…</source>
        <translation>Сохранить копию для учителя…</translation>
    </message>
    <message>
        <source>Save a copy of the record</source>
        <translation>Сохранить копию записи</translation>
    </message>
    <message>
        <source>Open a class folder…</source>
        <translation>Открыть папку класса…</translation>
    </message>
    <message>
        <source>Time for an answer:</source>
        <translation>Время на ответ:</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>%1 s (default)</source>
        <translation>%1 с (по умолчанию)</translation>
    </message>
    <message>
        <source>no limit</source>
        <translation>без ограничения</translation>
    </message>
    <message>
        <source>A right answer that took longer shows as “right but slow”. The game keeps this time for each player.</source>
        <translation>Верный ответ, занявший больше времени, показан как «верно, но медленно». Игра хранит это время для каждого игрока.</translation>
    </message>
    <message>
        <source>The time for an answer could not be saved: %1</source>
        <translation>Время на ответ не удалось сохранить: %1</translation>
    </message>
    <message>
        <source>Practise these now</source>
        <translation>Повторить их сейчас</translation>
    </message>
    <message>
        <source>The game could not be started.</source>
        <translation>Игру не удалось запустить.</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>There are no answers for the name %1. The record has answers for: %2.</source>
        <translation>Для имени %1 ответов нет. В записи есть ответы для: %2.</translation>
    </message>
    <message>
        <source>There are no answers without a player&apos;s name. The record has answers for: %1.</source>
        <translation>Ответов без имени игрока нет. В записи есть ответы для: %1.</translation>
    </message>
    <message>
        <source>the player without a name</source>
        <translation>игрока без имени</translation>
    </message>
    <message>
        <source>%1 holds a copy of another record, another child&apos;s perhaps. Write this copy over it?</source>
        <translation>В %1 лежит копия другой записи, возможно, другого ребёнка. Записать эту копию вместо неё?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Сохранено: %1</translation>
    </message>
    <message>
        <source>Class folder: %1</source>
        <translation>Папка класса: %1</translation>
    </message>
    <message>
        <source>Class folder: none</source>
        <translation>Папка класса: не выбрана</translation>
    </message>
    <message>
        <source>After every table, practice round and final the game copies the child&apos;s record here, for the teacher.</source>
        <translation>После каждой таблицы, упражнения и финала игра копирует сюда запись ребёнка для учителя.</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>Изменить…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Убрать</translation>
    </message>
    <message>
        <source>Class folder</source>
        <translation>Папка класса</translation>
    </message>
    <message>
        <source>The class folder was not changed: %1</source>
        <translation>Папка класса не изменена: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n answer(s)</source>
        <translation>
            <numerusform>%n ответ</numerusform>
            <numerusform>%n ответа</numerusform>
            <numerusform>%n ответов</numerusform>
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
        <translation>Ошибка.</translation>
    </message>
    <message>
        <source>Right answers</source>
        <translation>Правильные ответы</translation>
    </message>
    <message>
        <source>Wrong answers</source>
        <translation>Ошибки</translation>
    </message>
    <message>
        <source> of </source>
        <translation> из </translation>
    </message>
    <message>
        <source>Table of </source>
        <translation>Умножение на </translation>
    </message>
    <message>
        <source>passed</source>
        <translation>пройдено</translation>
    </message>
    <message>
        <source>still to come</source>
        <translation>ещё впереди</translation>
    </message>
    <message>
        <source>blank cell</source>
        <translation>пустая клетка</translation>
    </message>
    <message>
        <source>Picture under the cells</source>
        <translation>Картинка под клетками</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Фон</translation>
    </message>
</context>
</TS>
