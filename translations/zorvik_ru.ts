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
    <name>ClassCopies</name>
    <message>
        <source>the folder is not there</source>
        <translation>папки нет</translation>
    </message>
    <message>
        <source>no copy for the teacher in %1: %2; play goes on, and the copy is made at the next table&apos;s end or start</source>
        <translation>копия для учителя в %1 не сделана: %2; игра продолжается, а копия будет сделана в конце или в начале следующей таблицы</translation>
    </message>
</context>
<context>
    <name>ClassRecord</name>
    <message>
        <source>the copy is not finished: it is still being written, or its writing was cut short</source>
        <translation>копия не закончена: её ещё записывают, или запись оборвалась</translation>
    </message>
    <message>
        <source>the file is shorter than the record it holds: it is still being copied, or its copy was cut short</source>
        <translation>файл короче записи, которая в нём: его ещё копируют, или копирование оборвалось</translation>
    </message>
    <message>
        <source>answers of this record are still in its -wal file beside it, which a copy does not carry; take a proper copy on the child&apos;s machine with zorvik --export-record</source>
        <translation>ответы этой записи ещё лежат в его файле -wal рядом, который копия не переносит; сделайте настоящую копию на компьютере ребёнка командой zorvik --export-record</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and end.</source>
        <translation>Показать эту справку и завершить.</translation>
    </message>
    <message>
        <source>Show the version and end.</source>
        <translation>Показать версию и завершить.</translation>
    </message>
    <message>
        <source>Start in the classroom view: the window scaled up to fill the screen. F11 switches the view on and off, Escape leaves it.</source>
        <translation>Начать в виде для класса: окно, увеличенное на весь экран. F11 включает и выключает этот вид, Escape выходит из него.</translation>
    </message>
    <message>
        <source>Show what the child has learnt instead of the game: every fact of the tables, how often it was answered and how well, kept up to date while the game plays; the child&apos;s time for an answer, and a practice round to start.</source>
        <translation>Показать вместо игры, что ребёнок уже выучил: каждый пример таблиц, как часто и как хорошо на него отвечали, обновляется, пока идёт игра; время ребёнка на ответ и тренировку, которую можно начать.</translation>
    </message>
    <message>
        <source>Write the record of answers as CSV, one line a fact, to FILE (&apos;-&apos; for standard output) and end. Needs no display.</source>
        <translation>Записать ответы как CSV, строка на пример, в FILE (&apos;-&apos; — стандартный вывод) и завершить. Дисплей не нужен.</translation>
    </message>
    <message>
        <source>Show the game&apos;s pictures with their captions and melodies, and put your own in their place, instead of the game.</source>
        <translation>Показать вместо игры картинки игры с подписями и мелодиями и поставить на их место свои.</translation>
    </message>
    <message>
        <source>Make picture N (0 to 39) your own picture from FILE: JPEG, PNG or another kind, cut to its middle square. Give FILE after N. Needs no display.</source>
        <translation>Сделать картинкой N (от 0 до 39) вашу картинку из FILE: JPEG, PNG или другой формат, обрезанную до квадрата посередине. FILE указывайте после N. Дисплей не нужен.</translation>
    </message>
    <message>
        <source>Make the slideshow caption of picture N your own TEXT in the language uk, ru or en. Give the language and TEXT after N. Needs no display.</source>
        <translation>Сделать подписью картинки N в показе слайдов ваш TEXT на языке uk, ru или en. Язык и TEXT указывайте после N. Дисплей не нужен.</translation>
    </message>
    <message>
        <source>Make the melody of picture N (0 to 37) your own tune from FILE: WAV, FLAC, Ogg Vorbis or another kind, levelled to the game&apos;s loudness. Give FILE after N. Needs no display.</source>
        <translation>Сделать мелодией картинки N (от 0 до 37) вашу мелодию из FILE: WAV, FLAC, Ogg Vorbis или другой формат, выровненную по громкости игры. FILE указывайте после N. Дисплей не нужен.</translation>
    </message>
    <message>
        <source>Give picture N back its picture, melody and captions from the game. Needs no display.</source>
        <translation>Вернуть картинке N её картинку, мелодию и подписи из игры. Дисплей не нужен.</translation>
    </message>
    <message>
        <source>Write a copy of the record to FILE to take to a teacher, and end: the whole record, or with --player only that child&apos;s answers. Into a FOLDER it goes as the child&apos;s name and the record&apos;s id: Anna-3f9c2a.sqlite.</source>
        <translation>Записать копию записи в FILE, чтобы отнести учителю, и завершить: всю запись или с --player только ответы этого ребёнка. В FOLDER она ложится под именем ребёнка и кодом записи: Anna-3f9c2a.sqlite.</translation>
    </message>
    <message>
        <source>With --export-record, write over a FILE that holds a copy of another record too; without it such a FILE is left as it is.</source>
        <translation>С --export-record записать и поверх FILE, в котором лежит копия другой записи; без этого такой FILE остаётся как есть.</translation>
    </message>
    <message>
        <source>Show a teacher&apos;s class: every record in FOLDER and its subfolders, a row a child. Only reads them.</source>
        <translation>Показать класс учителя: каждую запись в FOLDER и его подпапках, строка на ребёнка. Записи только читаются.</translation>
    </message>
    <message>
        <source>Write the class in FOLDER as CSV, one line a child and fact, to the FILE that follows (&apos;-&apos; for standard output) and end.</source>
        <translation>Записать класс из FOLDER как CSV, строка на ребёнка и пример, в FILE, который идёт дальше (&apos;-&apos; — стандартный вывод), и завершить.</translation>
    </message>
    <message>
        <source>Copy each child&apos;s record into FOLDER, the school&apos;s shared folder, after every table, practice round and final, and when the game closes; &quot;&quot; stops the copies. Written to ~/.config/zorvik/zorvik.conf; [class] folder= in /etc/xdg/zorvik/zorvik.conf sets it for every account.</source>
        <translation>Копировать запись каждого ребёнка в FOLDER, общую папку школы, после каждой таблицы, тренировки и финала и когда игра закрывается; &quot;&quot; прекращает копии. Записывается в ~/.config/zorvik/zorvik.conf; [class] folder= в /etc/xdg/zorvik/zorvik.conf задаёт её для всех учётных записей.</translation>
    </message>
    <message>
        <source>Play practice rounds: nine facts at a time from the child&apos;s record, the ones answered wrong or due for review first, instead of the tables.</source>
        <translation>Играть тренировки вместо таблиц: по девять примеров из записи ребёнка, сначала те, где были ошибки или которые пора повторить.</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Shift+Tab</translation>
    </message>
    <message>
        <source>The question, the cells, the message and Next/Return, in turn.</source>
        <translation>По очереди вопрос, клетки, сообщение и кнопка «Перейти»/«Вернуться».</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Стрелки</translation>
    </message>
    <message>
        <source>Along the board&apos;s rows and columns, from number to number.</source>
        <translation>По строкам и столбцам доски, от числа к числу.</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Пробел</translation>
    </message>
    <message>
        <source>Presses the cell or the button with the focus.</source>
        <translation>Нажимает клетку или кнопку, на которой фокус.</translation>
    </message>
    <message>
        <source>A number, Enter</source>
        <translation>Число, Enter</translation>
    </message>
    <message>
        <source>Answers with the cell that carries the number; Escape clears what was typed.</source>
        <translation>Отвечает клеткой с этим числом; Escape стирает набранное.</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Presses Next/Return while a message shows.</source>
        <translation>Нажимает «Перейти»/«Вернуться», пока видно сообщение.</translation>
    </message>
    <message>
        <source>Switches the classroom view on and off; Escape leaves it.</source>
        <translation>Включает и выключает вид для класса; Escape выходит из него.</translation>
    </message>
    <message>
        <source>Closes the game.</source>
        <translation>Закрывает игру.</translation>
    </message>
    <message>
        <source>Two keys work so on purpose, for a child who plays by keyboard: the question is the first Tab stop, so a screen reader reads it first, and Enter presses Next/Return while a message shows, wherever the focus is.</source>
        <translation>Две клавиши нарочно работают так для ребёнка, который играет с клавиатуры: вопрос — первая остановка Tab, поэтому экранный диктор читает его первым, а Enter нажимает «Перейти»/«Вернуться», пока видно сообщение, где бы ни был фокус.</translation>
    </message>
    <message>
        <source>Give one change at a time.</source>
        <translation>Указывайте одно изменение за раз.</translation>
    </message>
    <message>
        <source>%1 takes a picture number from 0 to %2, not &apos;%3&apos;.</source>
        <translation>%1 требует номер картинки от 0 до %2, а не &apos;%3&apos;.</translation>
    </message>
    <message>
        <source>%1 N takes a language (uk, ru or en) and the caption.</source>
        <translation>%1 N требует язык (uk, ru или en) и подпись.</translation>
    </message>
    <message>
        <source>%1 N takes nothing more.</source>
        <translation>%1 N больше ничего не требует.</translation>
    </message>
    <message>
        <source>%1 N takes one file.</source>
        <translation>%1 N требует один файл.</translation>
    </message>
    <message>
        <source>Captions are in uk, ru or en, not &apos;%1&apos;.</source>
        <translation>Подписи бывают uk, ru или en, а не &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Your own pictures and sounds: none, as %1.</source>
        <translation>Ваши картинки и звуки: нет, так как %1.</translation>
    </message>
    <message>
        <source>Your own pictures and sounds, first. zorvik --pictures shows every picture with its caption and melody and puts yours in their place; so do, from a script, --set-picture, --set-caption, --set-melody and --reset. They keep your files in %1, which no package install or upgrade ever touches.</source>
        <translation>Сначала ваши картинки и звуки. zorvik --pictures показывает каждую картинку с подписью и мелодией и ставит ваши на их место; так же, из скрипта, --set-picture, --set-caption, --set-melody и --reset. Они хранят ваши файлы в %1, которого не касается ни одна установка или обновление пакета.</translation>
    </message>
    <message>
        <source>A picture or caption file in Bin/Image, or a sound in Bin/Melody, put there by hand is used as well, instead of the pack&apos;s file of the same name, whatever the case of its letters. For example:</source>
        <translation>Картинка или файл подписей в Bin/Image или звук в Bin/Melody, положенные туда вручную, тоже идут в игру вместо файла набора с тем же именем, какими бы буквами, большими или маленькими, оно ни было написано. Например:</translation>
    </message>
    <message>
        <source>Then the media pack: Bin in the folder the game starts in when it has one, otherwise the pack installed with the game.</source>
        <translation>Затем набор медиа: Bin в папке, где запускается игра, если он там есть, иначе набор, установленный вместе с игрой.</translation>
    </message>
    <message>
        <source>In use: %1</source>
        <translation>Используется: %1</translation>
    </message>
    <message>
        <source>None found in %1.</source>
        <translation>Не найден ни в %1.</translation>
    </message>
    <message>
        <source> nor </source>
        <translation>, ни в </translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Неизвестный параметр &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--export-class needs a FOLDER and a FILE.</source>
        <translation>--export-class требует FOLDER и FILE.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Лишний аргумент &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown language &apos;%1&apos;: uk, ru, en or auto.</source>
        <translation>Неизвестный язык &apos;%1&apos;: uk, ru, en или auto.</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Использование:</translation>
    </message>
    <message>
        <source>options</source>
        <translation>параметры</translation>
    </message>
    <message>
        <source>%1: the multiplication table from 2 to 9, for children.</source>
        <translation>%1: таблица умножения от 2 до 9 для детей.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Параметры:</translation>
    </message>
    <message>
        <source>The options every Qt program understands, such as -platform, work too.</source>
        <translation>Работают и параметры, которые понимает каждая программа на Qt, например -platform.</translation>
    </message>
    <message>
        <source>Keys:</source>
        <translation>Клавиши:</translation>
    </message>
    <message>
        <source>Pictures and sounds:</source>
        <translation>Картинки и звуки:</translation>
    </message>
    <message>
        <source>The manual page zorvik(6) lists every file name.</source>
        <translation>Страница руководства zorvik(6) называет каждое имя файла.</translation>
    </message>
    <message>
        <source>See zorvik --help.</source>
        <translation>См. zorvik --help.</translation>
    </message>
    <message>
        <source>No class folder: the game makes no copies for the teacher.</source>
        <translation>Папки класса нет: игра не делает копий для учителя.</translation>
    </message>
    <message>
        <source>Each child&apos;s record is copied to %1</source>
        <translation>Запись каждого ребёнка копируется в %1</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1. Nothing was changed.</source>
        <translation>%1. Ничего не изменено.</translation>
    </message>
    <message>
        <source>Speak LANGUAGE: uk, ru or en; auto takes the desktop&apos;s language when it is one of them. The game starts in it, and the menu&apos;s first click still chooses for the run; the grown-ups&apos; windows and these lines speak it too, and without it the desktop&apos;s language, else English.</source>
        <translation>Говорить на языке LANGUAGE: uk, ru или en; auto берёт язык рабочего стола, если это один из них. Игра начинается на этом языке, а первый щелчок в меню всё равно выбирает язык на весь запуск; окна для взрослых и эти строки тоже говорят на нём, а без него — на языке рабочего стола, иначе по-английски.</translation>
    </message>
    <message>
        <source>Play as the child called NAME, whatever the case of its letters, for families who share one account; a new NAME adds that child.</source>
        <translation>Играть как ребёнок по имени NAME, какими бы буквами, большими или маленькими, оно ни было написано, — для семей с одной учётной записью на всех; новое NAME добавляет этого ребёнка.</translation>
    </message>
    <message>
        <source>Print the name of every child the record keeps, one a line, in the order of the alphabet, and end. Needs no display.</source>
        <translation>Вывести имя каждого ребёнка из записи, по одному в строке, по алфавиту, и завершить. Дисплей не нужен.</translation>
    </message>
    <message>
        <source>Add a child called NAME to the record, 1 to 40 characters, with a picture of their own, and end. Needs no display.</source>
        <translation>Добавить в запись ребёнка по имени NAME, от 1 до 40 знаков, с его собственной картинкой, и завершить. Дисплей не нужен.</translation>
    </message>
    <message>
        <source>Give the child called OLD the name NEW, given after OLD; every answer follows. Needs no display.</source>
        <translation>Дать ребёнку по имени OLD имя NEW, указанное после OLD; каждый ответ идёт за ним. Дисплей не нужен.</translation>
    </message>
    <message>
        <source>Remove the child called NAME and every answer of theirs, and end. A copy of those answers is written first beside the record, as NAME-YYYY-MM-DD.sqlite, and its place printed. Needs no display.</source>
        <translation>Удалить ребёнка по имени NAME и каждый его ответ, и завершить. Сначала рядом с записью пишется копия этих ответов, NAME-YYYY-MM-DD.sqlite, и выводится, где она лежит. Дисплей не нужен.</translation>
    </message>
    <message>
        <source>Children who share one account each play under their own name. A family adds each child once; with two or more the game asks who is playing:</source>
        <translation>Дети с одной учётной записью на всех играют каждый под своим именем. Семья добавляет каждого ребёнка один раз; когда детей двое или больше, игра спрашивает, кто играет:</translation>
    </message>
    <message>
        <source>A teacher sets up each machine of a class from a list, a name a line:</source>
        <translation>Учитель настраивает каждый компьютер класса по списку, по имени в строке:</translation>
    </message>
    <message>
        <source>--rename-player OLD takes the NEW name after it.</source>
        <translation>--rename-player OLD требует новое имя NEW после него.</translation>
    </message>
    <message>
        <source>--player NAME: %1.</source>
        <translation>--player NAME: %1.</translation>
    </message>
    <message>
        <source>Children:</source>
        <translation>Дети:</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>%1 not set</source>
        <translation>%1 не задан</translation>
    </message>
    <message>
        <source>no graphical display to open the window on (%1, %2); start the game from the desktop</source>
        <translation>нет графического дисплея, чтобы открыть окно (%1, %2); запустите игру с рабочего стола</translation>
    </message>
    <message>
        <source>Qt could not start: %1</source>
        <translation>Qt не удалось запуститься: %1</translation>
    </message>
</context>
<context>
    <name>Exports</name>
    <message>
        <source>the class folder %1 cannot be read: %2</source>
        <translation>папку класса %1 не удаётся прочитать: %2</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 не удаётся прочитать: %2</translation>
    </message>
    <message>
        <source>no progress record could be read in %1</source>
        <translation>в %1 не удалось прочитать ни одной записи успехов</translation>
    </message>
    <message>
        <source>the class cannot be written to %1: %2</source>
        <translation>класс не удаётся записать в %1: %2</translation>
    </message>
    <message>
        <source>the progress record %1 cannot be read: %2</source>
        <translation>запись успехов %1 не удаётся прочитать: %2</translation>
    </message>
    <message>
        <source>the progress cannot be written to %1: %2</source>
        <translation>успехи не удаётся записать в %1: %2</translation>
    </message>
    <message>
        <source>%1 holds a copy of another record and is left as it is; --replace writes over it</source>
        <translation>в %1 лежит копия другой записи, и она оставлена как есть; --replace запишет поверх неё</translation>
    </message>
    <message>
        <source>the record cannot be copied to %1: %2</source>
        <translation>запись не удаётся скопировать в %1: %2</translation>
    </message>
    <message>
        <source>the record has no answers for the player &apos;%1&apos;, nor for anyone else yet</source>
        <translation>в записи нет ответов игрока &apos;%1&apos;, как и никого другого пока</translation>
    </message>
    <message>
        <source>the player without a name (no --player)</source>
        <translation>игрока без имени (без --player)</translation>
    </message>
    <message>
        <source>the record has no answers for the player &apos;%1&apos;; it has answers for %2</source>
        <translation>в записи нет ответов игрока &apos;%1&apos;; в ней есть ответы для %2</translation>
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
    <name>Media</name>
    <message>
        <source>%1 MB</source>
        <translation>%1 МБ</translation>
    </message>
    <message>
        <source>%1 bytes of extra data after the end of the picture</source>
        <translation>%1 байт лишних данных после конца картинки</translation>
    </message>
    <message>
        <source>picture too large: %1x%2</source>
        <translation>картинка слишком большая: %1x%2</translation>
    </message>
    <message>
        <source>decoding the picture would take %1, more than the %2 allowed</source>
        <translation>распаковка картинки заняла бы %1, больше разрешённых %2</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>не удаётся открыть: %1</translation>
    </message>
    <message>
        <source>the file is %1, larger than the %2 a picture may have</source>
        <translation>файл занимает %1, больше %2, которые может иметь картинка</translation>
    </message>
    <message>
        <source>cannot read the file</source>
        <translation>не удаётся прочитать файл</translation>
    </message>
    <message>
        <source>its sound is stored as %1, which the game does not play</source>
        <translation>его звук записан как %1, а такое игра не воспроизводит</translation>
    </message>
    <message>
        <source>%1 channels; only mono and stereo sounds play</source>
        <translation>каналов: %1; играют только моно- и стереозвуки</translation>
    </message>
    <message>
        <source>a sample rate of %1 Hz; rates from %2 to %3 Hz play</source>
        <translation>частота дискретизации %1 Гц; играют частоты от %2 до %3 Гц</translation>
    </message>
    <message>
        <source>longer than %1 minutes</source>
        <translation>длиннее %1 мин</translation>
    </message>
    <message>
        <source>larger than %1 MB</source>
        <translation>больше %1 МБ</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>не удаётся прочитать</translation>
    </message>
    <message>
        <source>not a WAV file</source>
        <translation>не файл WAV</translation>
    </message>
    <message>
        <source>the file ends before its sound does</source>
        <translation>файл заканчивается раньше своего звука</translation>
    </message>
    <message>
        <source>no sound in the file</source>
        <translation>в файле нет звука</translation>
    </message>
    <message>
        <source>no sound format in the file</source>
        <translation>в файле не указан формат звука</translation>
    </message>
</context>
<context>
    <name>MediaPlaces</name>
    <message>
        <source> nor in </source>
        <translation>, ни в </translation>
    </message>
    <message>
        <source>no media pack in %1, so the game plays without its pictures and sounds; start it in a folder that holds Bin, or reinstall the package</source>
        <translation>нет набора медиа в %1, поэтому игра идёт без своих картинок и звуков; запустите её в папке, где есть Bin, или переустановите пакет</translation>
    </message>
</context>
<context>
    <name>OwnMedia</name>
    <message>
        <source>%1 cannot be made: %2</source>
        <translation>%1 не удаётся создать: %2</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 не удаётся записать: %2</translation>
    </message>
    <message>
        <source>a caption is one line of text</source>
        <translation>подпись — это одна строка текста</translation>
    </message>
    <message>
        <source>the text is not UTF-8</source>
        <translation>текст не в UTF-8</translation>
    </message>
    <message>
        <source>caption files are written in windows-1251, which has no %1 (%2)</source>
        <translation>файлы подписей записываются в windows-1251, где нет %1 (%2)</translation>
    </message>
    <message>
        <source> and </source>
        <translation> и </translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1. Given back to the game: %2</source>
        <translation>%1. Возвращено игре: %2</translation>
    </message>
    <message>
        <source>%1; still yours: %2</source>
        <translation>%1; всё ещё ваше: %2</translation>
    </message>
    <message>
        <source>the Russian caption</source>
        <translation>русская подпись</translation>
    </message>
    <message>
        <source>the English caption</source>
        <translation>английская подпись</translation>
    </message>
    <message>
        <source>the Ukrainian caption</source>
        <translation>украинская подпись</translation>
    </message>
    <message>
        <source>Caption %1 in Russian is now yours</source>
        <translation>Русская подпись %1 теперь ваша</translation>
    </message>
    <message>
        <source>Caption %1 in English is now yours</source>
        <translation>Английская подпись %1 теперь ваша</translation>
    </message>
    <message>
        <source>Caption %1 in Ukrainian is now yours</source>
        <translation>Украинская подпись %1 теперь ваша</translation>
    </message>
    <message>
        <source>there is no number %1 here; the numbers go from 0 to %2</source>
        <translation>номера %1 здесь нет; номера идут от 0 до %2</translation>
    </message>
    <message>
        <source>%1, so there is no folder for your own files</source>
        <translation>%1, поэтому папки для ваших файлов нет</translation>
    </message>
    <message>
        <source>%1 is the media pack&apos;s folder, which is never written</source>
        <translation>%1 — папка набора медиа, в неё никогда не записывают</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 cannot be removed: %2</source>
        <translation>%1 не удаётся удалить: %2</translation>
    </message>
    <message>
        <source>the picture is empty</source>
        <translation>картинка пустая</translation>
    </message>
    <message>
        <source>Picture %1 is now yours</source>
        <translation>Картинка %1 теперь ваша</translation>
    </message>
    <message>
        <source>no media pack in %1, whose other captions must stand beside yours; start zorvik in a folder that holds Bin, or reinstall the package</source>
        <translation>нет набора медиа в %1, а его другие подписи должны стоять рядом с вашими; запустите zorvik в папке, где есть Bin, или переустановите пакет</translation>
    </message>
    <message>
        <source>Melody %1 is now yours</source>
        <translation>Мелодия %1 теперь ваша</translation>
    </message>
    <message>
        <source>the picture</source>
        <translation>картинка</translation>
    </message>
    <message>
        <source>the melody</source>
        <translation>мелодия</translation>
    </message>
    <message>
        <source>Picture %1, its melody and its captions are the game&apos;s again</source>
        <translation>Картинка %1, её мелодия и подписи снова из игры</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 не удаётся прочитать: %2</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB</source>
        <translation>%1 больше %2 МБ</translation>
    </message>
    <message>
        <source>%1 is not a sound the game can read (WAV, FLAC, Ogg Vorbis and more): %2</source>
        <translation>%1 — не звук, который игра может прочитать (WAV, FLAC, Ogg Vorbis и другие): %2</translation>
    </message>
    <message>
        <source>%1 has a sample rate of %2 Hz, which the game does not take</source>
        <translation>у %1 частота дискретизации %2 Гц, которую игра не принимает</translation>
    </message>
    <message>
        <source>%1 is longer than %2 minutes</source>
        <translation>%1 длиннее %2 мин</translation>
    </message>
    <message>
        <source>%1 holds no sound</source>
        <translation>в %1 нет звука</translation>
    </message>
    <message>
        <source>%1 is not a picture the game can read (JPEG, PNG and more): %2</source>
        <translation>%1 — не картинка, которую игра может прочитать (JPEG, PNG и другие): %2</translation>
    </message>
</context>
<context>
    <name>Picker</name>
    <message>
        <source>Zorvik 2.0 — Who is playing?</source>
        <translation>Zorvik 2.0 — Кто играет?</translation>
    </message>
    <message>
        <source>Who is playing?</source>
        <translation>Кто играет?</translation>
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
    <message>
        <source>Put the game&apos;s picture %1 back in place of yours? Your picture, melody and captions for it are deleted.</source>
        <translation>Вернуть картинку %1 из игры вместо вашей? Ваша картинка, мелодия и подписи к ней будут удалены.</translation>
    </message>
    <message>
        <source>Put it back</source>
        <translation>Вернуть</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>PlayerName</name>
    <message>
        <source>Type the child&apos;s name.</source>
        <translation>Напишите имя ребёнка.</translation>
    </message>
    <message>
        <source>The name is too long: %2 characters at most.</source>
        <translation>Имя слишком длинное: не больше %2 знаков.</translation>
    </message>
    <message>
        <source>A name cannot hold a tab, a line break or another control character.</source>
        <translation>В имени не может быть табуляции, разрыва строки или другого управляющего знака.</translation>
    </message>
    <message>
        <source>The name holds characters that cannot be read.</source>
        <translation>Имя содержит знаки, которые нельзя прочитать.</translation>
    </message>
    <message>
        <source>There is a child called “%1” already.</source>
        <translation>Ребёнок с именем «%1» уже есть.</translation>
    </message>
    <message>
        <source>There is no child called “%1”.</source>
        <translation>Ребёнка с именем «%1» нет.</translation>
    </message>
</context>
<context>
    <name>Players</name>
    <message>
        <source>the progress record %1 cannot be changed: %2</source>
        <translation>запись успехов %1 не удаётся изменить: %2</translation>
    </message>
    <message>
        <source>The record has a child called &apos;%1&apos; now.</source>
        <translation>Теперь в записи есть ребёнок по имени &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is called &apos;%2&apos; now, with every answer.</source>
        <translation>&apos;%1&apos; теперь зовут &apos;%2&apos;, со всеми ответами.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is removed; a copy of the answers is in %2</source>
        <translation>&apos;%1&apos; удалён; копия ответов лежит в %2</translation>
    </message>
    <message>
        <source>there is no folder for the progress record, as %1</source>
        <translation>нет папки для записи успехов, так как %1</translation>
    </message>
    <message>
        <source>the copy of the child&apos;s answers cannot be written: %1. Nothing was changed.</source>
        <translation>копию ответов ребёнка не удаётся записать: %1. Ничего не изменено.</translation>
    </message>
    <message>
        <source>a child&apos;s name cannot be empty</source>
        <translation>имя ребёнка не может быть пустым</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is longer than %2 characters</source>
        <translation>&apos;%1&apos; длиннее %2 знаков</translation>
    </message>
    <message>
        <source>a child&apos;s name cannot hold a tab, a line break or another control character</source>
        <translation>в имени ребёнка не может быть табуляции, разрыва строки или другого управляющего знака</translation>
    </message>
    <message>
        <source>a child&apos;s name must be UTF-8 text</source>
        <translation>имя ребёнка должно быть текстом в UTF-8</translation>
    </message>
    <message>
        <source>the record has a child called &apos;%1&apos; already</source>
        <translation>в записи уже есть ребёнок по имени &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the record has no child called &apos;%1&apos;</source>
        <translation>в записи нет ребёнка по имени &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the players of %1 cannot be read: %2</source>
        <translation>игроков %1 не удаётся прочитать: %2</translation>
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
    <message>
        <source>Forget every answer of %1? They cannot be brought back.</source>
        <translation>Забыть каждый ответ игрока %1? Вернуть их будет невозможно.</translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>Забыть</translation>
    </message>
    <message>
        <source>Before the grown-ups&apos; windows open, ask a question only a grown-up can answer</source>
        <translation>Прежде чем открыть окна для взрослых, спрашивать пример, который решит только взрослый</translation>
    </message>
    <message>
        <source>For grown-ups</source>
        <translation>Для взрослых</translation>
    </message>
    <message>
        <source>This window is for grown-ups. How much is %1 × %2?</source>
        <translation>Это окно для взрослых. Сколько будет %1 × %2?</translation>
    </message>
    <message>
        <source>That is not right. Here is another one.</source>
        <translation>Неверно. Вот другой пример.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Игрок:</translation>
    </message>
    <message>
        <source>Add a child…</source>
        <translation>Добавить ребёнка…</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Переименовать…</translation>
    </message>
    <message>
        <source>Picture…</source>
        <translation>Картинка…</translation>
    </message>
    <message>
        <source>Give the answers without a name</source>
        <translation>Отдать ответы без имени</translation>
    </message>
    <message>
        <source>Remove…</source>
        <translation>Удалить…</translation>
    </message>
    <message>
        <source>Add a child</source>
        <translation>Добавить ребёнка</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Rename %1</source>
        <translation>Переименовать: %1</translation>
    </message>
    <message>
        <source>Remove %1 and every answer of theirs? A copy of the answers is saved beside the record first.</source>
        <translation>Удалить ребёнка %1 и все его ответы? Сначала ответы будут сохранены в копии рядом с записью.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>%1 is removed. The copy of the answers is %2</source>
        <translation>Удалено: %1. Копия ответов: %2</translation>
    </message>
    <message>
        <source>Picture of %1</source>
        <translation>Картинка игрока %1</translation>
    </message>
    <message>
        <source>Your own picture file…</source>
        <translation>Ваш собственный файл…</translation>
    </message>
    <message>
        <source>%1 is not a picture the game can read: %2</source>
        <translation>%1 не картинка, которую игра может прочитать: %2</translation>
    </message>
    <message>
        <source>The change could not be made: %1</source>
        <translation>Не удалось изменить: %1</translation>
    </message>
    <message>
        <source>without a name</source>
        <translation>без имени</translation>
    </message>
</context>
<context>
    <name>Record</name>
    <message>
        <source>no folder for the progress record: %1</source>
        <translation>нет папки для записи успехов: %1</translation>
    </message>
    <message>
        <source>the progress record %1 cannot be written: %2</source>
        <translation>запись успехов %1 не удаётся записать: %2</translation>
    </message>
    <message>
        <source>%1; play goes on</source>
        <translation>%1; игра продолжается</translation>
    </message>
    <message>
        <source>the progress record %1 could not be read (%2); it was moved to %3 and a new record started</source>
        <translation>запись успехов %1 не удалось прочитать (%2); она перенесена в %3 и начата новая запись</translation>
    </message>
    <message>
        <source>the picture of a child is damaged</source>
        <translation>картинка ребёнка повреждена</translation>
    </message>
    <message>
        <source>the record fails its check: %1</source>
        <translation>запись не прошла проверку: %1</translation>
    </message>
    <message>
        <source>the record cannot be kept in WAL mode</source>
        <translation>запись не удаётся вести в режиме WAL</translation>
    </message>
    <message>
        <source>the totals of %1 x %2 are damaged</source>
        <translation>итоги %1 x %2 повреждены</translation>
    </message>
    <message>
        <source>there is no folder for a record</source>
        <translation>нет папки для записи</translation>
    </message>
    <message>
        <source>the schedule of %1 x %2 is damaged</source>
        <translation>расписание повторения %1 x %2 повреждено</translation>
    </message>
    <message>
        <source>the record was written by a newer version of the game (version %1)</source>
        <translation>запись сделана более новой версией игры (версия %1)</translation>
    </message>
    <message>
        <source>the file holds a database that is not a progress record</source>
        <translation>в файле база данных, которая не является записью успехов</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>the class folder must be given by its whole path, from /: %1</source>
        <translation>папку класса нужно указать полным путём, от /: %1</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 — не папка</translation>
    </message>
    <message>
        <source>the setting cannot be written to %1</source>
        <translation>настройку не удаётся записать в %1</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>no sound: %1</source>
        <translation>без звука: %1</translation>
    </message>
    <message>
        <source>%1 is not a sound module of the game</source>
        <translation>%1 — не звуковой модуль игры</translation>
    </message>
    <message>
        <source>%1 was built for sound interface %2, the game needs %3</source>
        <translation>%1 собран для звукового интерфейса %2, а игре нужен %3</translation>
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
<context>
    <name>UserFolders</name>
    <message>
        <source>neither XDG_DATA_HOME nor HOME is set to an absolute path (a relative one is ignored, as the XDG rules say)</source>
        <translation>ни XDG_DATA_HOME, ни HOME не заданы абсолютным путём (относительный не учитывается, как говорят правила XDG)</translation>
    </message>
</context>
</TS>
