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
    <name>ClassCopies</name>
    <message>
        <source>the folder is not there</source>
        <translation>теки немає</translation>
    </message>
    <message>
        <source>no copy for the teacher in %1: %2; play goes on, and the copy is made at the next table&apos;s end or start</source>
        <translation>копію для вчителя в %1 не зроблено: %2; гра триває, а копію буде зроблено наприкінці або на початку наступної таблиці</translation>
    </message>
</context>
<context>
    <name>ClassRecord</name>
    <message>
        <source>the copy is not finished: it is still being written, or its writing was cut short</source>
        <translation>копія не закінчена: її ще записують, або запис обірвався</translation>
    </message>
    <message>
        <source>the file is shorter than the record it holds: it is still being copied, or its copy was cut short</source>
        <translation>файл коротший за запис, який у ньому: його ще копіюють, або копіювання обірвалося</translation>
    </message>
    <message>
        <source>answers of this record are still in its -wal file beside it, which a copy does not carry; take a proper copy on the child&apos;s machine with zorvik --export-record</source>
        <translation>відповіді цього запису ще лежать у його файлі -wal поряд, якого копія не переносить; зробіть справжню копію на комп&apos;ютері дитини командою zorvik --export-record</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and end.</source>
        <translation>Показати цю довідку й завершити.</translation>
    </message>
    <message>
        <source>Show the version and end.</source>
        <translation>Показати версію й завершити.</translation>
    </message>
    <message>
        <source>Start in the classroom view: the window scaled up to fill the screen. F11 switches the view on and off, Escape leaves it.</source>
        <translation>Почати у вигляді для класу: вікно, збільшене на весь екран. F11 вмикає й вимикає цей вигляд, Escape виходить із нього.</translation>
    </message>
    <message>
        <source>Show what the child has learnt instead of the game: every fact of the tables, how often it was answered and how well, kept up to date while the game plays; the child&apos;s time for an answer, and a practice round to start.</source>
        <translation>Показати замість гри, що дитина вже вивчила: кожен приклад таблиць, як часто й як добре на нього відповідали, оновлюється, поки гра йде; час дитини на відповідь і тренування, яке можна почати.</translation>
    </message>
    <message>
        <source>Write the record of answers as CSV, one line a fact, to FILE (&apos;-&apos; for standard output) and end. Needs no display.</source>
        <translation>Записати відповіді як CSV, рядок на приклад, у FILE (&apos;-&apos; — стандартний вивід) і завершити. Дисплей не потрібен.</translation>
    </message>
    <message>
        <source>Show the game&apos;s pictures with their captions and melodies, and put your own in their place, instead of the game.</source>
        <translation>Показати замість гри малюнки гри з підписами й мелодіями та поставити на їхнє місце свої.</translation>
    </message>
    <message>
        <source>Make picture N (0 to 39) your own picture from FILE: JPEG, PNG or another kind, cut to its middle square. Give FILE after N. Needs no display.</source>
        <translation>Зробити малюнком N (від 0 до 39) ваш малюнок із FILE: JPEG, PNG чи інший формат, обрізаний до квадрата посередині. FILE вказуйте після N. Дисплей не потрібен.</translation>
    </message>
    <message>
        <source>Make the slideshow caption of picture N your own TEXT in the language uk, ru or en. Give the language and TEXT after N. Needs no display.</source>
        <translation>Зробити підписом малюнка N у показі слайдів ваш TEXT мовою uk, ru чи en. Мову й TEXT вказуйте після N. Дисплей не потрібен.</translation>
    </message>
    <message>
        <source>Make the melody of picture N (0 to 37) your own tune from FILE: WAV, FLAC, Ogg Vorbis or another kind, levelled to the game&apos;s loudness. Give FILE after N. Needs no display.</source>
        <translation>Зробити мелодією малюнка N (від 0 до 37) вашу мелодію з FILE: WAV, FLAC, Ogg Vorbis чи інший формат, вирівняну за гучністю гри. FILE вказуйте після N. Дисплей не потрібен.</translation>
    </message>
    <message>
        <source>Give picture N back its picture, melody and captions from the game. Needs no display.</source>
        <translation>Повернути малюнку N його малюнок, мелодію й підписи з гри. Дисплей не потрібен.</translation>
    </message>
    <message>
        <source>Write a copy of the record to FILE to take to a teacher, and end: the whole record, or with --player only that child&apos;s answers. Into a FOLDER it goes as the child&apos;s name and the record&apos;s id: Anna-3f9c2a.sqlite.</source>
        <translation>Записати копію запису у FILE, щоб віднести вчителеві, і завершити: увесь запис або з --player лише відповіді цієї дитини. У FOLDER вона лягає під ім&apos;ям дитини та кодом запису: Anna-3f9c2a.sqlite.</translation>
    </message>
    <message>
        <source>With --export-record, write over a FILE that holds a copy of another record too; without it such a FILE is left as it is.</source>
        <translation>З --export-record записати й поверх FILE, у якому лежить копія іншого запису; без цього такий FILE лишається як є.</translation>
    </message>
    <message>
        <source>Show a teacher&apos;s class: every record in FOLDER and its subfolders, a row a child. Only reads them.</source>
        <translation>Показати клас учителя: кожен запис у FOLDER і його підтеках, рядок на дитину. Записи лише читаються.</translation>
    </message>
    <message>
        <source>Write the class in FOLDER as CSV, one line a child and fact, to the FILE that follows (&apos;-&apos; for standard output) and end.</source>
        <translation>Записати клас із FOLDER як CSV, рядок на дитину й приклад, у FILE, що йде далі (&apos;-&apos; — стандартний вивід), і завершити.</translation>
    </message>
    <message>
        <source>Copy each child&apos;s record into FOLDER, the school&apos;s shared folder, after every table, practice round and final, and when the game closes; &quot;&quot; stops the copies. Written to ~/.config/zorvik/zorvik.conf; [class] folder= in /etc/xdg/zorvik/zorvik.conf sets it for every account.</source>
        <translation>Копіювати запис кожної дитини у FOLDER, спільну теку школи, після кожної таблиці, тренування й фіналу та коли гра закривається; &quot;&quot; припиняє копії. Записується в ~/.config/zorvik/zorvik.conf; [class] folder= у /etc/xdg/zorvik/zorvik.conf задає її для всіх облікових записів.</translation>
    </message>
    <message>
        <source>Play practice rounds: nine facts at a time from the child&apos;s record, the ones answered wrong or due for review first, instead of the tables.</source>
        <translation>Грати тренування замість таблиць: по дев&apos;ять прикладів із запису дитини, спершу ті, де були помилки або які пора повторити.</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Shift+Tab</translation>
    </message>
    <message>
        <source>The question, the cells, the message and Next/Return, in turn.</source>
        <translation>По черзі питання, клітинки, повідомлення й кнопка «Перейти»/«Повернутись».</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Стрілки</translation>
    </message>
    <message>
        <source>Along the board&apos;s rows and columns, from number to number.</source>
        <translation>Рядками й стовпцями дошки, від числа до числа.</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Пробіл</translation>
    </message>
    <message>
        <source>Presses the cell or the button with the focus.</source>
        <translation>Натискає клітинку чи кнопку, на якій фокус.</translation>
    </message>
    <message>
        <source>A number, Enter</source>
        <translation>Число, Enter</translation>
    </message>
    <message>
        <source>Answers with the cell that carries the number; Escape clears what was typed.</source>
        <translation>Відповідає клітинкою з цим числом; Escape стирає набране.</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Presses Next/Return while a message shows.</source>
        <translation>Натискає «Перейти»/«Повернутись», поки видно повідомлення.</translation>
    </message>
    <message>
        <source>Switches the classroom view on and off; Escape leaves it.</source>
        <translation>Вмикає й вимикає вигляд для класу; Escape виходить із нього.</translation>
    </message>
    <message>
        <source>Closes the game.</source>
        <translation>Закриває гру.</translation>
    </message>
    <message>
        <source>Two keys work so on purpose, for a child who plays by keyboard: the question is the first Tab stop, so a screen reader reads it first, and Enter presses Next/Return while a message shows, wherever the focus is.</source>
        <translation>Дві клавіші навмисно працюють так для дитини, що грає з клавіатури: питання — перша зупинка Tab, тож екранний читач читає його першим, а Enter натискає «Перейти»/«Повернутись», поки видно повідомлення, хоч де фокус.</translation>
    </message>
    <message>
        <source>Give one change at a time.</source>
        <translation>Вказуйте одну зміну за раз.</translation>
    </message>
    <message>
        <source>%1 takes a picture number from 0 to %2, not &apos;%3&apos;.</source>
        <translation>%1 потребує номера малюнка від 0 до %2, а не &apos;%3&apos;.</translation>
    </message>
    <message>
        <source>%1 N takes a language (uk, ru or en) and the caption.</source>
        <translation>%1 N потребує мови (uk, ru чи en) і підпису.</translation>
    </message>
    <message>
        <source>%1 N takes nothing more.</source>
        <translation>%1 N більше нічого не потребує.</translation>
    </message>
    <message>
        <source>%1 N takes one file.</source>
        <translation>%1 N потребує одного файлу.</translation>
    </message>
    <message>
        <source>Captions are in uk, ru or en, not &apos;%1&apos;.</source>
        <translation>Підписи бувають uk, ru чи en, а не &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Your own pictures and sounds: none, as %1.</source>
        <translation>Ваші малюнки й звуки: немає, бо %1.</translation>
    </message>
    <message>
        <source>Your own pictures and sounds, first. zorvik --pictures shows every picture with its caption and melody and puts yours in their place; so do, from a script, --set-picture, --set-caption, --set-melody and --reset. They keep your files in %1, which no package install or upgrade ever touches.</source>
        <translation>Спершу ваші малюнки й звуки. zorvik --pictures показує кожен малюнок із підписом і мелодією та ставить ваші на їхнє місце; так само, зі скрипта, --set-picture, --set-caption, --set-melody і --reset. Вони зберігають ваші файли в %1, якого не торкається жодне встановлення чи оновлення пакета.</translation>
    </message>
    <message>
        <source>A picture or caption file in Bin/Image, or a sound in Bin/Melody, put there by hand is used as well, instead of the pack&apos;s file of the same name, whatever the case of its letters. For example:</source>
        <translation>Малюнок чи файл підписів у Bin/Image або звук у Bin/Melody, покладені туди вручну, теж ідуть у гру замість файлу набору з тим самим ім&apos;ям, хоч якими літерами, великими чи малими, його написано. Наприклад:</translation>
    </message>
    <message>
        <source>Then the media pack: Bin in the folder the game starts in when it has one, otherwise the pack installed with the game.</source>
        <translation>Потім набір медіа: Bin у теці, де запускається гра, якщо він там є, інакше набір, установлений разом із грою.</translation>
    </message>
    <message>
        <source>In use: %1</source>
        <translation>Використовується: %1</translation>
    </message>
    <message>
        <source>None found in %1.</source>
        <translation>Не знайдено ні в %1.</translation>
    </message>
    <message>
        <source> nor </source>
        <translation>, ні в </translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Невідомий параметр &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--export-class needs a FOLDER and a FILE.</source>
        <translation>--export-class потребує FOLDER і FILE.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Зайвий аргумент &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown language &apos;%1&apos;: uk, ru, en or auto.</source>
        <translation>Невідома мова &apos;%1&apos;: uk, ru, en чи auto.</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Використання:</translation>
    </message>
    <message>
        <source>options</source>
        <translation>параметри</translation>
    </message>
    <message>
        <source>%1: the multiplication table from 2 to 9, for children.</source>
        <translation>%1: таблиця множення від 2 до 9 для дітей.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Параметри:</translation>
    </message>
    <message>
        <source>The options every Qt program understands, such as -platform, work too.</source>
        <translation>Працюють і параметри, які розуміє кожна програма на Qt, як-от -platform.</translation>
    </message>
    <message>
        <source>Keys:</source>
        <translation>Клавіші:</translation>
    </message>
    <message>
        <source>Pictures and sounds:</source>
        <translation>Малюнки й звуки:</translation>
    </message>
    <message>
        <source>The manual page zorvik(6) lists every file name.</source>
        <translation>Сторінка посібника zorvik(6) називає кожне ім&apos;я файлу.</translation>
    </message>
    <message>
        <source>See zorvik --help.</source>
        <translation>Див. zorvik --help.</translation>
    </message>
    <message>
        <source>No class folder: the game makes no copies for the teacher.</source>
        <translation>Теки класу немає: гра не робить копій для вчителя.</translation>
    </message>
    <message>
        <source>Each child&apos;s record is copied to %1</source>
        <translation>Запис кожної дитини копіюється в %1</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1. Nothing was changed.</source>
        <translation>%1. Нічого не змінено.</translation>
    </message>
    <message>
        <source>Speak LANGUAGE: uk, ru or en; auto takes the desktop&apos;s language when it is one of them. The game starts in it, and the menu&apos;s first click still chooses for the run; the grown-ups&apos; windows and these lines speak it too, and without it the desktop&apos;s language, else English.</source>
        <translation>Говорити мовою LANGUAGE: uk, ru чи en; auto бере мову робочого столу, якщо це одна з них. Гра починає цією мовою, а перше клацання в меню все одно вибирає мову на весь запуск; вікна для дорослих і ці рядки теж говорять нею, а без неї — мовою робочого столу, інакше англійською.</translation>
    </message>
    <message>
        <source>Play as the child called NAME, whatever the case of its letters, for families who share one account; a new NAME adds that child.</source>
        <translation>Грати як дитина на ім&apos;я NAME, хоч якими літерами, великими чи малими, його написано, — для родин з одним обліковим записом на всіх; нове NAME додає цю дитину.</translation>
    </message>
    <message>
        <source>Print the name of every child the record keeps, one a line, in the order of the alphabet, and end. Needs no display.</source>
        <translation>Вивести ім&apos;я кожної дитини із запису, по одному в рядку, за абеткою, і завершити. Дисплей не потрібен.</translation>
    </message>
    <message>
        <source>Add a child called NAME to the record, 1 to 40 characters, with a picture of their own, and end. Needs no display.</source>
        <translation>Додати до запису дитину на ім&apos;я NAME, від 1 до 40 знаків, з її власним малюнком, і завершити. Дисплей не потрібен.</translation>
    </message>
    <message>
        <source>Give the child called OLD the name NEW, given after OLD; every answer follows. Needs no display.</source>
        <translation>Дати дитині на ім&apos;я OLD ім&apos;я NEW, вказане після OLD; кожна відповідь іде за нею. Дисплей не потрібен.</translation>
    </message>
    <message>
        <source>Remove the child called NAME and every answer of theirs, and end. A copy of those answers is written first beside the record, as NAME-YYYY-MM-DD.sqlite, and its place printed. Needs no display.</source>
        <translation>Видалити дитину на ім&apos;я NAME і кожну її відповідь, і завершити. Спершу поряд із записом пишеться копія цих відповідей, NAME-YYYY-MM-DD.sqlite, і виводиться, де вона лежить. Дисплей не потрібен.</translation>
    </message>
    <message>
        <source>Children who share one account each play under their own name. A family adds each child once; with two or more the game asks who is playing:</source>
        <translation>Діти з одним обліковим записом на всіх грають кожне під своїм ім&apos;ям. Родина додає кожну дитину один раз; коли дітей двоє чи більше, гра питає, хто грає:</translation>
    </message>
    <message>
        <source>A teacher sets up each machine of a class from a list, a name a line:</source>
        <translation>Учитель налаштовує кожен комп&apos;ютер класу за списком, по імені в рядку:</translation>
    </message>
    <message>
        <source>--rename-player OLD takes the NEW name after it.</source>
        <translation>--rename-player OLD потребує нового імені NEW після нього.</translation>
    </message>
    <message>
        <source>--player NAME: %1.</source>
        <translation>--player NAME: %1.</translation>
    </message>
    <message>
        <source>Children:</source>
        <translation>Діти:</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>%1 not set</source>
        <translation>%1 не задано</translation>
    </message>
    <message>
        <source>no graphical display to open the window on (%1, %2); start the game from the desktop</source>
        <translation>немає графічного дисплея, щоб відкрити вікно (%1, %2); запустіть гру з робочого столу</translation>
    </message>
    <message>
        <source>Qt could not start: %1</source>
        <translation>Qt не вдалося запуститися: %1</translation>
    </message>
</context>
<context>
    <name>Exports</name>
    <message>
        <source>the class folder %1 cannot be read: %2</source>
        <translation>теку класу %1 не вдається прочитати: %2</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 не вдається прочитати: %2</translation>
    </message>
    <message>
        <source>no progress record could be read in %1</source>
        <translation>у %1 не вдалося прочитати жодного запису успіхів</translation>
    </message>
    <message>
        <source>the class cannot be written to %1: %2</source>
        <translation>клас не вдається записати в %1: %2</translation>
    </message>
    <message>
        <source>the progress record %1 cannot be read: %2</source>
        <translation>запис успіхів %1 не вдається прочитати: %2</translation>
    </message>
    <message>
        <source>the progress cannot be written to %1: %2</source>
        <translation>успіхи не вдається записати в %1: %2</translation>
    </message>
    <message>
        <source>%1 holds a copy of another record and is left as it is; --replace writes over it</source>
        <translation>у %1 лежить копія іншого запису, і її залишено як є; --replace запише поверх неї</translation>
    </message>
    <message>
        <source>the record cannot be copied to %1: %2</source>
        <translation>запис не вдається скопіювати в %1: %2</translation>
    </message>
    <message>
        <source>the record has no answers for the player &apos;%1&apos;, nor for anyone else yet</source>
        <translation>у записі немає відповідей гравця &apos;%1&apos;, як і нікого іншого досі</translation>
    </message>
    <message>
        <source>the player without a name (no --player)</source>
        <translation>гравця без імені (без --player)</translation>
    </message>
    <message>
        <source>the record has no answers for the player &apos;%1&apos;; it has answers for %2</source>
        <translation>у записі немає відповідей гравця &apos;%1&apos;; у ньому є відповіді для %2</translation>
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
    <name>Media</name>
    <message>
        <source>%1 MB</source>
        <translation>%1 МБ</translation>
    </message>
    <message>
        <source>%1 bytes of extra data after the end of the picture</source>
        <translation>%1 байтів зайвих даних після кінця малюнка</translation>
    </message>
    <message>
        <source>picture too large: %1x%2</source>
        <translation>малюнок завеликий: %1x%2</translation>
    </message>
    <message>
        <source>decoding the picture would take %1, more than the %2 allowed</source>
        <translation>розпакування малюнка забрало б %1, більше за дозволені %2</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>не вдається відкрити: %1</translation>
    </message>
    <message>
        <source>the file is %1, larger than the %2 a picture may have</source>
        <translation>файл займає %1, більше за %2, які може мати малюнок</translation>
    </message>
    <message>
        <source>cannot read the file</source>
        <translation>не вдається прочитати файл</translation>
    </message>
    <message>
        <source>its sound is stored as %1, which the game does not play</source>
        <translation>його звук записано як %1, а такого гра не відтворює</translation>
    </message>
    <message>
        <source>%1 channels; only mono and stereo sounds play</source>
        <translation>каналів: %1; грають лише моно- та стереозвуки</translation>
    </message>
    <message>
        <source>a sample rate of %1 Hz; rates from %2 to %3 Hz play</source>
        <translation>частота дискретизації %1 Гц; грають частоти від %2 до %3 Гц</translation>
    </message>
    <message>
        <source>longer than %1 minutes</source>
        <translation>довше за %1 хв</translation>
    </message>
    <message>
        <source>larger than %1 MB</source>
        <translation>більше за %1 МБ</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>не вдається прочитати</translation>
    </message>
    <message>
        <source>not a WAV file</source>
        <translation>не файл WAV</translation>
    </message>
    <message>
        <source>the file ends before its sound does</source>
        <translation>файл закінчується раніше за свій звук</translation>
    </message>
    <message>
        <source>no sound in the file</source>
        <translation>у файлі немає звуку</translation>
    </message>
    <message>
        <source>no sound format in the file</source>
        <translation>у файлі не вказано формату звуку</translation>
    </message>
</context>
<context>
    <name>MediaPlaces</name>
    <message>
        <source> nor in </source>
        <translation>, ні в </translation>
    </message>
    <message>
        <source>no media pack in %1, so the game plays without its pictures and sounds; start it in a folder that holds Bin, or reinstall the package</source>
        <translation>немає набору медіа в %1, тож гра йде без своїх малюнків і звуків; запустіть її в теці, де є Bin, або перевстановіть пакет</translation>
    </message>
</context>
<context>
    <name>OwnMedia</name>
    <message>
        <source>%1 cannot be made: %2</source>
        <translation>%1 не вдається створити: %2</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 не вдається записати: %2</translation>
    </message>
    <message>
        <source>a caption is one line of text</source>
        <translation>підпис — це один рядок тексту</translation>
    </message>
    <message>
        <source>the text is not UTF-8</source>
        <translation>текст не в UTF-8</translation>
    </message>
    <message>
        <source>caption files are written in windows-1251, which has no %1 (%2)</source>
        <translation>файли підписів записуються у windows-1251, де немає %1 (%2)</translation>
    </message>
    <message>
        <source> and </source>
        <translation> і </translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1. Given back to the game: %2</source>
        <translation>%1. Повернуто грі: %2</translation>
    </message>
    <message>
        <source>%1; still yours: %2</source>
        <translation>%1; досі ваше: %2</translation>
    </message>
    <message>
        <source>the Russian caption</source>
        <translation>російський підпис</translation>
    </message>
    <message>
        <source>the English caption</source>
        <translation>англійський підпис</translation>
    </message>
    <message>
        <source>the Ukrainian caption</source>
        <translation>український підпис</translation>
    </message>
    <message>
        <source>Caption %1 in Russian is now yours</source>
        <translation>Російський підпис %1 тепер ваш</translation>
    </message>
    <message>
        <source>Caption %1 in English is now yours</source>
        <translation>Англійський підпис %1 тепер ваш</translation>
    </message>
    <message>
        <source>Caption %1 in Ukrainian is now yours</source>
        <translation>Український підпис %1 тепер ваш</translation>
    </message>
    <message>
        <source>there is no number %1 here; the numbers go from 0 to %2</source>
        <translation>номера %1 тут немає; номери йдуть від 0 до %2</translation>
    </message>
    <message>
        <source>%1, so there is no folder for your own files</source>
        <translation>%1, тож теки для ваших файлів немає</translation>
    </message>
    <message>
        <source>%1 is the media pack&apos;s folder, which is never written</source>
        <translation>%1 — тека набору медіа, у неї ніколи не записують</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 cannot be removed: %2</source>
        <translation>%1 не вдається видалити: %2</translation>
    </message>
    <message>
        <source>the picture is empty</source>
        <translation>малюнок порожній</translation>
    </message>
    <message>
        <source>Picture %1 is now yours</source>
        <translation>Малюнок %1 тепер ваш</translation>
    </message>
    <message>
        <source>no media pack in %1, whose other captions must stand beside yours; start zorvik in a folder that holds Bin, or reinstall the package</source>
        <translation>немає набору медіа в %1, а його інші підписи мають стояти поряд із вашими; запустіть zorvik у теці, де є Bin, або перевстановіть пакет</translation>
    </message>
    <message>
        <source>Melody %1 is now yours</source>
        <translation>Мелодія %1 тепер ваша</translation>
    </message>
    <message>
        <source>the picture</source>
        <translation>малюнок</translation>
    </message>
    <message>
        <source>the melody</source>
        <translation>мелодія</translation>
    </message>
    <message>
        <source>Picture %1, its melody and its captions are the game&apos;s again</source>
        <translation>Малюнок %1, його мелодія й підписи знову з гри</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 не вдається прочитати: %2</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB</source>
        <translation>%1 більший за %2 МБ</translation>
    </message>
    <message>
        <source>%1 is not a sound the game can read (WAV, FLAC, Ogg Vorbis and more): %2</source>
        <translation>%1 — не звук, який гра може прочитати (WAV, FLAC, Ogg Vorbis та інші): %2</translation>
    </message>
    <message>
        <source>%1 has a sample rate of %2 Hz, which the game does not take</source>
        <translation>%1 має частоту дискретизації %2 Гц, якої гра не бере</translation>
    </message>
    <message>
        <source>%1 is longer than %2 minutes</source>
        <translation>%1 довший за %2 хв</translation>
    </message>
    <message>
        <source>%1 holds no sound</source>
        <translation>у %1 немає звуку</translation>
    </message>
    <message>
        <source>%1 is not a picture the game can read (JPEG, PNG and more): %2</source>
        <translation>%1 — не малюнок, який гра може прочитати (JPEG, PNG та інші): %2</translation>
    </message>
</context>
<context>
    <name>Picker</name>
    <message>
        <source>Zorvik 2.0 — Who is playing?</source>
        <translation>Zorvik 2.0 — Хто грає?</translation>
    </message>
    <message>
        <source>Who is playing?</source>
        <translation>Хто грає?</translation>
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
    <message>
        <source>Put the game&apos;s picture %1 back in place of yours? Your picture, melody and captions for it are deleted.</source>
        <translation>Повернути малюнок %1 з гри замість вашого? Ваш малюнок, мелодію й підписи до нього буде видалено.</translation>
    </message>
    <message>
        <source>Put it back</source>
        <translation>Повернути</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>PlayerName</name>
    <message>
        <source>Type the child&apos;s name.</source>
        <translation>Напишіть ім&apos;я дитини.</translation>
    </message>
    <message>
        <source>The name is too long: %2 characters at most.</source>
        <translation>Ім&apos;я задовге: щонайбільше %2 знаків.</translation>
    </message>
    <message>
        <source>A name cannot hold a tab, a line break or another control character.</source>
        <translation>В імені не може бути табуляції, розриву рядка чи іншого керівного знака.</translation>
    </message>
    <message>
        <source>The name holds characters that cannot be read.</source>
        <translation>Ім&apos;я містить знаки, яких не можна прочитати.</translation>
    </message>
    <message>
        <source>There is a child called “%1” already.</source>
        <translation>Дитина на ім&apos;я «%1» уже є.</translation>
    </message>
    <message>
        <source>There is no child called “%1”.</source>
        <translation>Дитини на ім&apos;я «%1» немає.</translation>
    </message>
</context>
<context>
    <name>Players</name>
    <message>
        <source>the progress record %1 cannot be changed: %2</source>
        <translation>запис успіхів %1 не вдається змінити: %2</translation>
    </message>
    <message>
        <source>The record has a child called &apos;%1&apos; now.</source>
        <translation>Тепер у записі є дитина на ім&apos;я &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is called &apos;%2&apos; now, with every answer.</source>
        <translation>&apos;%1&apos; тепер зветься &apos;%2&apos;, з усіма відповідями.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is removed; a copy of the answers is in %2</source>
        <translation>&apos;%1&apos; видалено; копія відповідей лежить у %2</translation>
    </message>
    <message>
        <source>there is no folder for the progress record, as %1</source>
        <translation>немає теки для запису успіхів, бо %1</translation>
    </message>
    <message>
        <source>the copy of the child&apos;s answers cannot be written: %1. Nothing was changed.</source>
        <translation>копію відповідей дитини не вдається записати: %1. Нічого не змінено.</translation>
    </message>
    <message>
        <source>a child&apos;s name cannot be empty</source>
        <translation>ім&apos;я дитини не може бути порожнім</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is longer than %2 characters</source>
        <translation>&apos;%1&apos; довше за %2 знаків</translation>
    </message>
    <message>
        <source>a child&apos;s name cannot hold a tab, a line break or another control character</source>
        <translation>в імені дитини не може бути табуляції, розриву рядка чи іншого керівного знака</translation>
    </message>
    <message>
        <source>a child&apos;s name must be UTF-8 text</source>
        <translation>ім&apos;я дитини має бути текстом у UTF-8</translation>
    </message>
    <message>
        <source>the record has a child called &apos;%1&apos; already</source>
        <translation>у записі вже є дитина на ім&apos;я &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the record has no child called &apos;%1&apos;</source>
        <translation>у записі немає дитини на ім&apos;я &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the players of %1 cannot be read: %2</source>
        <translation>гравців %1 не вдається прочитати: %2</translation>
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
    <message>
        <source>Forget every answer of %1? They cannot be brought back.</source>
        <translation>Забути кожну відповідь гравця %1? Повернути їх буде неможливо.</translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>Забути</translation>
    </message>
    <message>
        <source>Before the grown-ups&apos; windows open, ask a question only a grown-up can answer</source>
        <translation>Перш ніж відкрити вікна для дорослих, питати приклад, який розв&apos;яже лише дорослий</translation>
    </message>
    <message>
        <source>For grown-ups</source>
        <translation>Для дорослих</translation>
    </message>
    <message>
        <source>This window is for grown-ups. How much is %1 × %2?</source>
        <translation>Це вікно для дорослих. Скільки буде %1 × %2?</translation>
    </message>
    <message>
        <source>That is not right. Here is another one.</source>
        <translation>Неправильно. Ось інший приклад.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Гравець:</translation>
    </message>
    <message>
        <source>Add a child…</source>
        <translation>Додати дитину…</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Перейменувати…</translation>
    </message>
    <message>
        <source>Picture…</source>
        <translation>Малюнок…</translation>
    </message>
    <message>
        <source>Give the answers without a name</source>
        <translation>Віддати відповіді без імені</translation>
    </message>
    <message>
        <source>Remove…</source>
        <translation>Вилучити…</translation>
    </message>
    <message>
        <source>Add a child</source>
        <translation>Додати дитину</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Ім&apos;я:</translation>
    </message>
    <message>
        <source>Rename %1</source>
        <translation>Перейменувати: %1</translation>
    </message>
    <message>
        <source>Remove %1 and every answer of theirs? A copy of the answers is saved beside the record first.</source>
        <translation>Вилучити дитину %1 і всі її відповіді? Спершу відповіді буде збережено в копії поруч із записом.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Вилучити</translation>
    </message>
    <message>
        <source>%1 is removed. The copy of the answers is %2</source>
        <translation>Вилучено: %1. Копія відповідей: %2</translation>
    </message>
    <message>
        <source>Picture of %1</source>
        <translation>Малюнок гравця %1</translation>
    </message>
    <message>
        <source>Your own picture file…</source>
        <translation>Ваш власний файл…</translation>
    </message>
    <message>
        <source>%1 is not a picture the game can read: %2</source>
        <translation>%1 не є малюнком, який гра може прочитати: %2</translation>
    </message>
    <message>
        <source>The change could not be made: %1</source>
        <translation>Не вдалося змінити: %1</translation>
    </message>
    <message>
        <source>without a name</source>
        <translation>без імені</translation>
    </message>
</context>
<context>
    <name>Record</name>
    <message>
        <source>no folder for the progress record: %1</source>
        <translation>немає теки для запису успіхів: %1</translation>
    </message>
    <message>
        <source>the progress record %1 cannot be written: %2</source>
        <translation>запис успіхів %1 не вдається записати: %2</translation>
    </message>
    <message>
        <source>%1; play goes on</source>
        <translation>%1; гра триває</translation>
    </message>
    <message>
        <source>the progress record %1 could not be read (%2); it was moved to %3 and a new record started</source>
        <translation>запис успіхів %1 не вдалося прочитати (%2); його перенесено в %3 і почато новий запис</translation>
    </message>
    <message>
        <source>the picture of a child is damaged</source>
        <translation>малюнок дитини пошкоджено</translation>
    </message>
    <message>
        <source>the record fails its check: %1</source>
        <translation>запис не пройшов перевірки: %1</translation>
    </message>
    <message>
        <source>the record cannot be kept in WAL mode</source>
        <translation>запис не вдається вести в режимі WAL</translation>
    </message>
    <message>
        <source>the totals of %1 x %2 are damaged</source>
        <translation>підсумки %1 x %2 пошкоджено</translation>
    </message>
    <message>
        <source>there is no folder for a record</source>
        <translation>немає теки для запису</translation>
    </message>
    <message>
        <source>the schedule of %1 x %2 is damaged</source>
        <translation>розклад повторення %1 x %2 пошкоджено</translation>
    </message>
    <message>
        <source>the record was written by a newer version of the game (version %1)</source>
        <translation>запис зроблено новішою версією гри (версія %1)</translation>
    </message>
    <message>
        <source>the file holds a database that is not a progress record</source>
        <translation>у файлі база даних, яка не є записом успіхів</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>the class folder must be given by its whole path, from /: %1</source>
        <translation>теку класу треба вказати повним шляхом, від /: %1</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 — не тека</translation>
    </message>
    <message>
        <source>the setting cannot be written to %1</source>
        <translation>налаштування не вдається записати в %1</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>no sound: %1</source>
        <translation>без звуку: %1</translation>
    </message>
    <message>
        <source>%1 is not a sound module of the game</source>
        <translation>%1 — не звуковий модуль гри</translation>
    </message>
    <message>
        <source>%1 was built for sound interface %2, the game needs %3</source>
        <translation>%1 зібрано для звукового інтерфейсу %2, а гра потребує %3</translation>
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
<context>
    <name>UserFolders</name>
    <message>
        <source>neither XDG_DATA_HOME nor HOME is set to an absolute path (a relative one is ignored, as the XDG rules say)</source>
        <translation>ні XDG_DATA_HOME, ні HOME не задано абсолютним шляхом (відносний не враховується, як кажуть правила XDG)</translation>
    </message>
</context>
</TS>
