<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Class</name>
    <message>
        <source>Zorvik 2.0 — class</source>
        <translation>Zorvik 2.0 — class</translation>
    </message>
    <message>
        <source>The class in %1</source>
        <translation>The class in %1</translation>
    </message>
    <message>
        <source>Reading the records: %1 of %2</source>
        <translation>Reading the records: %1 of %2</translation>
    </message>
    <message>
        <source>Child</source>
        <translation>Child</translation>
    </message>
    <message>
        <source>Facts known</source>
        <translation>Facts known</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Answers</translation>
    </message>
    <message>
        <source>Last played</source>
        <translation>Last played</translation>
    </message>
    <message>
        <source>Needs practice most</source>
        <translation>Needs practice most</translation>
    </message>
    <message>
        <source>Machines</source>
        <translation>Machines</translation>
    </message>
    <message>
        <source>The records the child&apos;s answers came from: one id for each machine or account, the same in every copy of one record; a file&apos;s name for a record from an older version of the game.</source>
        <translation>The records the child&apos;s answers came from: one id for each machine or account, the same in every copy of one record; a file&apos;s name for a record from an older version of the game.</translation>
    </message>
    <message>
        <source>The class</source>
        <translation>The class</translation>
    </message>
    <message>
        <source>Colour: the state most children are in; number: how many children are in that state. Point at a cell to see every state.</source>
        <translation>Colour: the state most children are in; number: how many children are in that state. Point at a cell to see every state.</translation>
    </message>
    <message>
        <source>%1 × %2 = %3; %4 children: %5</source>
        <translation>%1 × %2 = %3; %4 children: %5</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The facts of %1</source>
        <translation>The facts of %1</translation>
    </message>
    <message>
        <source>Click a child in the table to see the child&apos;s own facts.</source>
        <translation>Click a child in the table to see the child&apos;s own facts.</translation>
    </message>
    <message>
        <source>Colour: the state of the fact; number: how many answers the child gave to it.</source>
        <translation>Colour: the state of the fact; number: how many answers the child gave to it.</translation>
    </message>
    <message>
        <source>Could not be read:</source>
        <translation>Could not be read:</translation>
    </message>
    <message>
        <source>not a whole copy: it is still being written, or its writing was cut short</source>
        <translation>not a whole copy: it is still being written, or its writing was cut short</translation>
    </message>
    <message>
        <source>This folder holds no progress record that can be read.</source>
        <translation>This folder holds no progress record that can be read.</translation>
    </message>
    <message>
        <source>The folder %1 could not be read: %2</source>
        <translation>The folder %1 could not be read: %2</translation>
    </message>
</context>
<context>
    <name>ClassCopies</name>
    <message>
        <source>the folder is not there</source>
        <translation>the folder is not there</translation>
    </message>
    <message>
        <source>no copy for the teacher in %1: %2; play goes on, and the copy is made at the next table&apos;s end or start</source>
        <translation>no copy for the teacher in %1: %2; play goes on, and the copy is made at the next table&apos;s end or start</translation>
    </message>
</context>
<context>
    <name>ClassRecord</name>
    <message>
        <source>the copy is not finished: it is still being written, or its writing was cut short</source>
        <translation>the copy is not finished: it is still being written, or its writing was cut short</translation>
    </message>
    <message>
        <source>the file is shorter than the record it holds: it is still being copied, or its copy was cut short</source>
        <translation>the file is shorter than the record it holds: it is still being copied, or its copy was cut short</translation>
    </message>
    <message>
        <source>answers of this record are still in its -wal file beside it, which a copy does not carry; take a proper copy on the child&apos;s machine with zorvik --export-record</source>
        <translation>answers of this record are still in its -wal file beside it, which a copy does not carry; take a proper copy on the child&apos;s machine with zorvik --export-record</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and end.</source>
        <translation>Show this help and end.</translation>
    </message>
    <message>
        <source>Show the version and end.</source>
        <translation>Show the version and end.</translation>
    </message>
    <message>
        <source>Start in the classroom view: the window scaled up to fill the screen. F11 switches the view on and off, Escape leaves it.</source>
        <translation>Start in the classroom view: the window scaled up to fill the screen. F11 switches the view on and off, Escape leaves it.</translation>
    </message>
    <message>
        <source>Show what the child has learnt instead of the game: every fact of the tables, how often it was answered and how well, kept up to date while the game plays; the child&apos;s time for an answer, and a practice round to start.</source>
        <translation>Show what the child has learnt instead of the game: every fact of the tables, how often it was answered and how well, kept up to date while the game plays; the child&apos;s time for an answer, and a practice round to start.</translation>
    </message>
    <message>
        <source>Write the record of answers as CSV, one line a fact, to FILE (&apos;-&apos; for standard output) and end. Needs no display.</source>
        <translation>Write the record of answers as CSV, one line a fact, to FILE (&apos;-&apos; for standard output) and end. Needs no display.</translation>
    </message>
    <message>
        <source>Show the game&apos;s pictures with their captions and melodies, and put your own in their place, instead of the game.</source>
        <translation>Show the game&apos;s pictures with their captions and melodies, and put your own in their place, instead of the game.</translation>
    </message>
    <message>
        <source>Make picture N (0 to 39) your own picture from FILE: JPEG, PNG or another kind, cut to its middle square. Give FILE after N. Needs no display.</source>
        <translation>Make picture N (0 to 39) your own picture from FILE: JPEG, PNG or another kind, cut to its middle square. Give FILE after N. Needs no display.</translation>
    </message>
    <message>
        <source>Make the slideshow caption of picture N your own TEXT in the language uk, ru or en. Give the language and TEXT after N. Needs no display.</source>
        <translation>Make the slideshow caption of picture N your own TEXT in the language uk, ru or en. Give the language and TEXT after N. Needs no display.</translation>
    </message>
    <message>
        <source>Make the melody of picture N (0 to 37) your own tune from FILE: WAV, FLAC, Ogg Vorbis or another kind, levelled to the game&apos;s loudness. Give FILE after N. Needs no display.</source>
        <translation>Make the melody of picture N (0 to 37) your own tune from FILE: WAV, FLAC, Ogg Vorbis or another kind, levelled to the game&apos;s loudness. Give FILE after N. Needs no display.</translation>
    </message>
    <message>
        <source>Give picture N back its picture, melody and captions from the game. Needs no display.</source>
        <translation>Give picture N back its picture, melody and captions from the game. Needs no display.</translation>
    </message>
    <message>
        <source>Write a copy of the record to FILE to take to a teacher, and end: the whole record, or with --player only that child&apos;s answers. Into a FOLDER it goes as the child&apos;s name and the record&apos;s id: Anna-3f9c2a.sqlite.</source>
        <translation>Write a copy of the record to FILE to take to a teacher, and end: the whole record, or with --player only that child&apos;s answers. Into a FOLDER it goes as the child&apos;s name and the record&apos;s id: Anna-3f9c2a.sqlite.</translation>
    </message>
    <message>
        <source>With --export-record, write over a FILE that holds a copy of another record too; without it such a FILE is left as it is.</source>
        <translation>With --export-record, write over a FILE that holds a copy of another record too; without it such a FILE is left as it is.</translation>
    </message>
    <message>
        <source>Show a teacher&apos;s class: every record in FOLDER and its subfolders, a row a child. Only reads them.</source>
        <translation>Show a teacher&apos;s class: every record in FOLDER and its subfolders, a row a child. Only reads them.</translation>
    </message>
    <message>
        <source>Write the class in FOLDER as CSV, one line a child and fact, to the FILE that follows (&apos;-&apos; for standard output) and end.</source>
        <translation>Write the class in FOLDER as CSV, one line a child and fact, to the FILE that follows (&apos;-&apos; for standard output) and end.</translation>
    </message>
    <message>
        <source>Copy each child&apos;s record into FOLDER, the school&apos;s shared folder, after every table, practice round and final, and when the game closes; &quot;&quot; stops the copies. Written to ~/.config/zorvik/zorvik.conf; [class] folder= in /etc/xdg/zorvik/zorvik.conf sets it for every account.</source>
        <translation>Copy each child&apos;s record into FOLDER, the school&apos;s shared folder, after every table, practice round and final, and when the game closes; &quot;&quot; stops the copies. Written to ~/.config/zorvik/zorvik.conf; [class] folder= in /etc/xdg/zorvik/zorvik.conf sets it for every account.</translation>
    </message>
    <message>
        <source>Play practice rounds: nine facts at a time from the child&apos;s record, the ones answered wrong or due for review first, instead of the tables.</source>
        <translation>Play practice rounds: nine facts at a time from the child&apos;s record, the ones answered wrong or due for review first, instead of the tables.</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Shift+Tab</translation>
    </message>
    <message>
        <source>The question, the cells, the message and Next/Return, in turn.</source>
        <translation>The question, the cells, the message and Next/Return, in turn.</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Arrow keys</translation>
    </message>
    <message>
        <source>Along the board&apos;s rows and columns, from number to number.</source>
        <translation>Along the board&apos;s rows and columns, from number to number.</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Presses the cell or the button with the focus.</source>
        <translation>Presses the cell or the button with the focus.</translation>
    </message>
    <message>
        <source>A number, Enter</source>
        <translation>A number, Enter</translation>
    </message>
    <message>
        <source>Answers with the cell that carries the number; Escape clears what was typed.</source>
        <translation>Answers with the cell that carries the number; Escape clears what was typed.</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Presses Next/Return while a message shows.</source>
        <translation>Presses Next/Return while a message shows.</translation>
    </message>
    <message>
        <source>Switches the classroom view on and off; Escape leaves it.</source>
        <translation>Switches the classroom view on and off; Escape leaves it.</translation>
    </message>
    <message>
        <source>Closes the game.</source>
        <translation>Closes the game.</translation>
    </message>
    <message>
        <source>Two keys work so on purpose, for a child who plays by keyboard: the question is the first Tab stop, so a screen reader reads it first, and Enter presses Next/Return while a message shows, wherever the focus is.</source>
        <translation>Two keys work so on purpose, for a child who plays by keyboard: the question is the first Tab stop, so a screen reader reads it first, and Enter presses Next/Return while a message shows, wherever the focus is.</translation>
    </message>
    <message>
        <source>Give one change at a time.</source>
        <translation>Give one change at a time.</translation>
    </message>
    <message>
        <source>%1 takes a picture number from 0 to %2, not &apos;%3&apos;.</source>
        <translation>%1 takes a picture number from 0 to %2, not &apos;%3&apos;.</translation>
    </message>
    <message>
        <source>%1 N takes a language (uk, ru or en) and the caption.</source>
        <translation>%1 N takes a language (uk, ru or en) and the caption.</translation>
    </message>
    <message>
        <source>%1 N takes nothing more.</source>
        <translation>%1 N takes nothing more.</translation>
    </message>
    <message>
        <source>%1 N takes one file.</source>
        <translation>%1 N takes one file.</translation>
    </message>
    <message>
        <source>Captions are in uk, ru or en, not &apos;%1&apos;.</source>
        <translation>Captions are in uk, ru or en, not &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Your own pictures and sounds: none, as %1.</source>
        <translation>Your own pictures and sounds: none, as %1.</translation>
    </message>
    <message>
        <source>Your own pictures and sounds, first. zorvik --pictures shows every picture with its caption and melody and puts yours in their place; so do, from a script, --set-picture, --set-caption, --set-melody and --reset. They keep your files in %1, which no package install or upgrade ever touches.</source>
        <translation>Your own pictures and sounds, first. zorvik --pictures shows every picture with its caption and melody and puts yours in their place; so do, from a script, --set-picture, --set-caption, --set-melody and --reset. They keep your files in %1, which no package install or upgrade ever touches.</translation>
    </message>
    <message>
        <source>A picture or caption file in Bin/Image, or a sound in Bin/Melody, put there by hand is used as well, instead of the pack&apos;s file of the same name, whatever the case of its letters. For example:</source>
        <translation>A picture or caption file in Bin/Image, or a sound in Bin/Melody, put there by hand is used as well, instead of the pack&apos;s file of the same name, whatever the case of its letters. For example:</translation>
    </message>
    <message>
        <source>Then the media pack: Bin in the folder the game starts in when it has one, otherwise the pack installed with the game.</source>
        <translation>Then the media pack: Bin in the folder the game starts in when it has one, otherwise the pack installed with the game.</translation>
    </message>
    <message>
        <source>In use: %1</source>
        <translation>In use: %1</translation>
    </message>
    <message>
        <source>None found in %1.</source>
        <translation>None found in %1.</translation>
    </message>
    <message>
        <source> nor </source>
        <translation> nor </translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Unknown option &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--export-class needs a FOLDER and a FILE.</source>
        <translation>--export-class needs a FOLDER and a FILE.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unexpected argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown language &apos;%1&apos;: uk, ru, en or auto.</source>
        <translation>Unknown language &apos;%1&apos;: uk, ru, en or auto.</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Usage:</translation>
    </message>
    <message>
        <source>options</source>
        <translation>options</translation>
    </message>
    <message>
        <source>%1: the multiplication table from 2 to 9, for children.</source>
        <translation>%1: the multiplication table from 2 to 9, for children.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options:</translation>
    </message>
    <message>
        <source>The options every Qt program understands, such as -platform, work too.</source>
        <translation>The options every Qt program understands, such as -platform, work too.</translation>
    </message>
    <message>
        <source>Keys:</source>
        <translation>Keys:</translation>
    </message>
    <message>
        <source>Pictures and sounds:</source>
        <translation>Pictures and sounds:</translation>
    </message>
    <message>
        <source>The manual page zorvik(6) lists every file name.</source>
        <translation>The manual page zorvik(6) lists every file name.</translation>
    </message>
    <message>
        <source>See zorvik --help.</source>
        <translation>See zorvik --help.</translation>
    </message>
    <message>
        <source>No class folder: the game makes no copies for the teacher.</source>
        <translation>No class folder: the game makes no copies for the teacher.</translation>
    </message>
    <message>
        <source>Each child&apos;s record is copied to %1</source>
        <translation>Each child&apos;s record is copied to %1</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1. Nothing was changed.</source>
        <translation>%1. Nothing was changed.</translation>
    </message>
    <message>
        <source>Speak LANGUAGE: uk, ru or en; auto takes the desktop&apos;s language when it is one of them. The game starts in it, and the menu&apos;s first click still chooses for the run; the grown-ups&apos; windows and these lines speak it too, and without it the desktop&apos;s language, else English.</source>
        <translation>Speak LANGUAGE: uk, ru or en; auto takes the desktop&apos;s language when it is one of them. The game starts in it, and the menu&apos;s first click still chooses for the run; the grown-ups&apos; windows and these lines speak it too, and without it the desktop&apos;s language, else English.</translation>
    </message>
    <message>
        <source>Play as the child called NAME, whatever the case of its letters, for families who share one account; a new NAME adds that child.</source>
        <translation>Play as the child called NAME, whatever the case of its letters, for families who share one account; a new NAME adds that child.</translation>
    </message>
    <message>
        <source>Print the name of every child the record keeps, one a line, in the order of the alphabet, and end. Needs no display.</source>
        <translation>Print the name of every child the record keeps, one a line, in the order of the alphabet, and end. Needs no display.</translation>
    </message>
    <message>
        <source>Add a child called NAME to the record, 1 to 40 characters, with a picture of their own, and end. Needs no display.</source>
        <translation>Add a child called NAME to the record, 1 to 40 characters, with a picture of their own, and end. Needs no display.</translation>
    </message>
    <message>
        <source>Give the child called OLD the name NEW, given after OLD; every answer follows. Needs no display.</source>
        <translation>Give the child called OLD the name NEW, given after OLD; every answer follows. Needs no display.</translation>
    </message>
    <message>
        <source>Remove the child called NAME and every answer of theirs, and end. A copy of those answers is written first beside the record, as NAME-YYYY-MM-DD.sqlite, and its place printed. Needs no display.</source>
        <translation>Remove the child called NAME and every answer of theirs, and end. A copy of those answers is written first beside the record, as NAME-YYYY-MM-DD.sqlite, and its place printed. Needs no display.</translation>
    </message>
    <message>
        <source>Children who share one account each play under their own name. A family adds each child once; with two or more the game asks who is playing:</source>
        <translation>Children who share one account each play under their own name. A family adds each child once; with two or more the game asks who is playing:</translation>
    </message>
    <message>
        <source>A teacher sets up each machine of a class from a list, a name a line:</source>
        <translation>A teacher sets up each machine of a class from a list, a name a line:</translation>
    </message>
    <message>
        <source>--rename-player OLD takes the NEW name after it.</source>
        <translation>--rename-player OLD takes the NEW name after it.</translation>
    </message>
    <message>
        <source>--player NAME: %1.</source>
        <translation>--player NAME: %1.</translation>
    </message>
    <message>
        <source>Children:</source>
        <translation>Children:</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>%1 not set</source>
        <translation>%1 not set</translation>
    </message>
    <message>
        <source>no graphical display to open the window on (%1, %2); start the game from the desktop</source>
        <translation>no graphical display to open the window on (%1, %2); start the game from the desktop</translation>
    </message>
    <message>
        <source>Qt could not start: %1</source>
        <translation>Qt could not start: %1</translation>
    </message>
</context>
<context>
    <name>Exports</name>
    <message>
        <source>the class folder %1 cannot be read: %2</source>
        <translation>the class folder %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 cannot be read: %2</translation>
    </message>
    <message>
        <source>no progress record could be read in %1</source>
        <translation>no progress record could be read in %1</translation>
    </message>
    <message>
        <source>the class cannot be written to %1: %2</source>
        <translation>the class cannot be written to %1: %2</translation>
    </message>
    <message>
        <source>the progress record %1 cannot be read: %2</source>
        <translation>the progress record %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>the progress cannot be written to %1: %2</source>
        <translation>the progress cannot be written to %1: %2</translation>
    </message>
    <message>
        <source>%1 holds a copy of another record and is left as it is; --replace writes over it</source>
        <translation>%1 holds a copy of another record and is left as it is; --replace writes over it</translation>
    </message>
    <message>
        <source>the record cannot be copied to %1: %2</source>
        <translation>the record cannot be copied to %1: %2</translation>
    </message>
    <message>
        <source>the record has no answers for the player &apos;%1&apos;, nor for anyone else yet</source>
        <translation>the record has no answers for the player &apos;%1&apos;, nor for anyone else yet</translation>
    </message>
    <message>
        <source>the player without a name (no --player)</source>
        <translation>the player without a name (no --player)</translation>
    </message>
    <message>
        <source>the record has no answers for the player &apos;%1&apos;; it has answers for %2</source>
        <translation>the record has no answers for the player &apos;%1&apos;; it has answers for %2</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Download this and other programs on the </source>
        <translation>Download this and other programs on the </translation>
    </message>
    <message>
        <source>Site  of  developer </source>
        <translation>Site  of  developer </translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Final</source>
        <translation>Final</translation>
    </message>
    <message>
        <source>Dragons Hunters</source>
        <translation>Dragons Hunters</translation>
    </message>
    <message>
        <source>Good! But you commit mistakes!</source>
        <translation>Good! But you commit mistakes!</translation>
    </message>
    <message>
        <source>Let`s return to final</source>
        <translation>Let`s return to final</translation>
    </message>
    <message>
        <source>Let`s return to multiplication on %1</source>
        <translation>Let`s return to multiplication on %1</translation>
    </message>
    <message>
        <source>  Great! Without any mistake!</source>
        <translation>  Great! Without any mistake!</translation>
    </message>
    <message>
        <source>  Lets take finale!</source>
        <translation>  Lets take finale!</translation>
    </message>
    <message>
        <source>  Lets take %1 times %1</source>
        <translation>  Lets take %1 times %1</translation>
    </message>
    <message>
        <source>Victory!</source>
        <translation>Victory!</translation>
    </message>
    <message>
        <source>Next: another round</source>
        <translation>Next: another round</translation>
    </message>
    <message>
        <source>Download this and other programs on the site:</source>
        <translation>Download this and other programs on the site:</translation>
    </message>
    <message>
        <source>Developer&apos;s site:</source>
        <translation>Developer&apos;s site:</translation>
    </message>
    <message>
        <source>Practice: %1 of %2 right</source>
        <translation>Practice: %1 of %2 right</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>Ukrainian</source>
        <translation>Ukrainian</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
</context>
<context>
    <name>Media</name>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 bytes of extra data after the end of the picture</source>
        <translation>%1 bytes of extra data after the end of the picture</translation>
    </message>
    <message>
        <source>picture too large: %1x%2</source>
        <translation>picture too large: %1x%2</translation>
    </message>
    <message>
        <source>decoding the picture would take %1, more than the %2 allowed</source>
        <translation>decoding the picture would take %1, more than the %2 allowed</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>cannot open: %1</translation>
    </message>
    <message>
        <source>the file is %1, larger than the %2 a picture may have</source>
        <translation>the file is %1, larger than the %2 a picture may have</translation>
    </message>
    <message>
        <source>cannot read the file</source>
        <translation>cannot read the file</translation>
    </message>
    <message>
        <source>its sound is stored as %1, which the game does not play</source>
        <translation>its sound is stored as %1, which the game does not play</translation>
    </message>
    <message>
        <source>%1 channels; only mono and stereo sounds play</source>
        <translation>%1 channels; only mono and stereo sounds play</translation>
    </message>
    <message>
        <source>a sample rate of %1 Hz; rates from %2 to %3 Hz play</source>
        <translation>a sample rate of %1 Hz; rates from %2 to %3 Hz play</translation>
    </message>
    <message>
        <source>longer than %1 minutes</source>
        <translation>longer than %1 minutes</translation>
    </message>
    <message>
        <source>larger than %1 MB</source>
        <translation>larger than %1 MB</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>cannot be read</translation>
    </message>
    <message>
        <source>not a WAV file</source>
        <translation>not a WAV file</translation>
    </message>
    <message>
        <source>the file ends before its sound does</source>
        <translation>the file ends before its sound does</translation>
    </message>
    <message>
        <source>no sound in the file</source>
        <translation>no sound in the file</translation>
    </message>
    <message>
        <source>no sound format in the file</source>
        <translation>no sound format in the file</translation>
    </message>
</context>
<context>
    <name>MediaPlaces</name>
    <message>
        <source> nor in </source>
        <translation> nor in </translation>
    </message>
    <message>
        <source>no media pack in %1, so the game plays without its pictures and sounds; start it in a folder that holds Bin, or reinstall the package</source>
        <translation>no media pack in %1, so the game plays without its pictures and sounds; start it in a folder that holds Bin, or reinstall the package</translation>
    </message>
</context>
<context>
    <name>OwnMedia</name>
    <message>
        <source>%1 cannot be made: %2</source>
        <translation>%1 cannot be made: %2</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 cannot be written: %2</translation>
    </message>
    <message>
        <source>a caption is one line of text</source>
        <translation>a caption is one line of text</translation>
    </message>
    <message>
        <source>the text is not UTF-8</source>
        <translation>the text is not UTF-8</translation>
    </message>
    <message>
        <source>caption files are written in windows-1251, which has no %1 (%2)</source>
        <translation>caption files are written in windows-1251, which has no %1 (%2)</translation>
    </message>
    <message>
        <source> and </source>
        <translation> and </translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1. Given back to the game: %2</source>
        <translation>%1. Given back to the game: %2</translation>
    </message>
    <message>
        <source>%1; still yours: %2</source>
        <translation>%1; still yours: %2</translation>
    </message>
    <message>
        <source>the Russian caption</source>
        <translation>the Russian caption</translation>
    </message>
    <message>
        <source>the English caption</source>
        <translation>the English caption</translation>
    </message>
    <message>
        <source>the Ukrainian caption</source>
        <translation>the Ukrainian caption</translation>
    </message>
    <message>
        <source>Caption %1 in Russian is now yours</source>
        <translation>Caption %1 in Russian is now yours</translation>
    </message>
    <message>
        <source>Caption %1 in English is now yours</source>
        <translation>Caption %1 in English is now yours</translation>
    </message>
    <message>
        <source>Caption %1 in Ukrainian is now yours</source>
        <translation>Caption %1 in Ukrainian is now yours</translation>
    </message>
    <message>
        <source>there is no number %1 here; the numbers go from 0 to %2</source>
        <translation>there is no number %1 here; the numbers go from 0 to %2</translation>
    </message>
    <message>
        <source>%1, so there is no folder for your own files</source>
        <translation>%1, so there is no folder for your own files</translation>
    </message>
    <message>
        <source>%1 is the media pack&apos;s folder, which is never written</source>
        <translation>%1 is the media pack&apos;s folder, which is never written</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 cannot be removed: %2</source>
        <translation>%1 cannot be removed: %2</translation>
    </message>
    <message>
        <source>the picture is empty</source>
        <translation>the picture is empty</translation>
    </message>
    <message>
        <source>Picture %1 is now yours</source>
        <translation>Picture %1 is now yours</translation>
    </message>
    <message>
        <source>no media pack in %1, whose other captions must stand beside yours; start zorvik in a folder that holds Bin, or reinstall the package</source>
        <translation>no media pack in %1, whose other captions must stand beside yours; start zorvik in a folder that holds Bin, or reinstall the package</translation>
    </message>
    <message>
        <source>Melody %1 is now yours</source>
        <translation>Melody %1 is now yours</translation>
    </message>
    <message>
        <source>the picture</source>
        <translation>the picture</translation>
    </message>
    <message>
        <source>the melody</source>
        <translation>the melody</translation>
    </message>
    <message>
        <source>Picture %1, its melody and its captions are the game&apos;s again</source>
        <translation>Picture %1, its melody and its captions are the game&apos;s again</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 cannot be read: %2</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB</source>
        <translation>%1 is larger than %2 MB</translation>
    </message>
    <message>
        <source>%1 is not a sound the game can read (WAV, FLAC, Ogg Vorbis and more): %2</source>
        <translation>%1 is not a sound the game can read (WAV, FLAC, Ogg Vorbis and more): %2</translation>
    </message>
    <message>
        <source>%1 has a sample rate of %2 Hz, which the game does not take</source>
        <translation>%1 has a sample rate of %2 Hz, which the game does not take</translation>
    </message>
    <message>
        <source>%1 is longer than %2 minutes</source>
        <translation>%1 is longer than %2 minutes</translation>
    </message>
    <message>
        <source>%1 holds no sound</source>
        <translation>%1 holds no sound</translation>
    </message>
    <message>
        <source>%1 is not a picture the game can read (JPEG, PNG and more): %2</source>
        <translation>%1 is not a picture the game can read (JPEG, PNG and more): %2</translation>
    </message>
</context>
<context>
    <name>Picker</name>
    <message>
        <source>Zorvik 2.0 — Who is playing?</source>
        <translation>Zorvik 2.0 — Who is playing?</translation>
    </message>
    <message>
        <source>Who is playing?</source>
        <translation>Who is playing?</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Zorvik 2.0 — my pictures</source>
        <translation>Zorvik 2.0 — my pictures</translation>
    </message>
    <message>
        <source>The game shows your pictures, captions and melodies instead of its own. They lie in %1.</source>
        <translation>The game shows your pictures, captions and melodies instead of its own. They lie in %1.</translation>
    </message>
    <message>
        <source>Captions:</source>
        <translation>Captions:</translation>
    </message>
    <message>
        <source>Picture %1</source>
        <translation>Picture %1</translation>
    </message>
    <message>
        <source>yours</source>
        <translation>yours</translation>
    </message>
    <message>
        <source>the game&apos;s</source>
        <translation>the game&apos;s</translation>
    </message>
    <message>
        <source>Melody: %1</source>
        <translation>Melody: %1</translation>
    </message>
    <message>
        <source>No melody</source>
        <translation>No melody</translation>
    </message>
    <message>
        <source>Replace picture…</source>
        <translation>Replace picture…</translation>
    </message>
    <message>
        <source>Replace melody…</source>
        <translation>Replace melody…</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Use the game&apos;s again</source>
        <translation>Use the game&apos;s again</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Pictures</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Sounds</translation>
    </message>
    <message>
        <source>Not changed</source>
        <translation>Not changed</translation>
    </message>
    <message>
        <source>My pictures…</source>
        <translation>My pictures…</translation>
    </message>
    <message>
        <source>Put the game&apos;s picture %1 back in place of yours? Your picture, melody and captions for it are deleted.</source>
        <translation>Put the game&apos;s picture %1 back in place of yours? Your picture, melody and captions for it are deleted.</translation>
    </message>
    <message>
        <source>Put it back</source>
        <translation>Put it back</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>PlayerName</name>
    <message>
        <source>Type the child&apos;s name.</source>
        <translation>Type the child&apos;s name.</translation>
    </message>
    <message>
        <source>The name is too long: %2 characters at most.</source>
        <translation>The name is too long: %2 characters at most.</translation>
    </message>
    <message>
        <source>A name cannot hold a tab, a line break or another control character.</source>
        <translation>A name cannot hold a tab, a line break or another control character.</translation>
    </message>
    <message>
        <source>The name holds characters that cannot be read.</source>
        <translation>The name holds characters that cannot be read.</translation>
    </message>
    <message>
        <source>There is a child called “%1” already.</source>
        <translation>There is a child called “%1” already.</translation>
    </message>
    <message>
        <source>There is no child called “%1”.</source>
        <translation>There is no child called “%1”.</translation>
    </message>
</context>
<context>
    <name>Players</name>
    <message>
        <source>the progress record %1 cannot be changed: %2</source>
        <translation>the progress record %1 cannot be changed: %2</translation>
    </message>
    <message>
        <source>The record has a child called &apos;%1&apos; now.</source>
        <translation>The record has a child called &apos;%1&apos; now.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is called &apos;%2&apos; now, with every answer.</source>
        <translation>&apos;%1&apos; is called &apos;%2&apos; now, with every answer.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is removed; a copy of the answers is in %2</source>
        <translation>&apos;%1&apos; is removed; a copy of the answers is in %2</translation>
    </message>
    <message>
        <source>there is no folder for the progress record, as %1</source>
        <translation>there is no folder for the progress record, as %1</translation>
    </message>
    <message>
        <source>the copy of the child&apos;s answers cannot be written: %1. Nothing was changed.</source>
        <translation>the copy of the child&apos;s answers cannot be written: %1. Nothing was changed.</translation>
    </message>
    <message>
        <source>a child&apos;s name cannot be empty</source>
        <translation>a child&apos;s name cannot be empty</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is longer than %2 characters</source>
        <translation>&apos;%1&apos; is longer than %2 characters</translation>
    </message>
    <message>
        <source>a child&apos;s name cannot hold a tab, a line break or another control character</source>
        <translation>a child&apos;s name cannot hold a tab, a line break or another control character</translation>
    </message>
    <message>
        <source>a child&apos;s name must be UTF-8 text</source>
        <translation>a child&apos;s name must be UTF-8 text</translation>
    </message>
    <message>
        <source>the record has a child called &apos;%1&apos; already</source>
        <translation>the record has a child called &apos;%1&apos; already</translation>
    </message>
    <message>
        <source>the record has no child called &apos;%1&apos;</source>
        <translation>the record has no child called &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the players of %1 cannot be read: %2</source>
        <translation>the players of %1 cannot be read: %2</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Zorvik 2.0 — progress</source>
        <translation>Zorvik 2.0 — progress</translation>
    </message>
    <message>
        <source>Progress of %1</source>
        <translation>Progress of %1</translation>
    </message>
    <message>
        <source>No answers yet. Once the child plays, every fact of the tables from 2 to 9 appears here, with what needs practice and how much was practised each day.</source>
        <translation>No answers yet. Once the child plays, every fact of the tables from 2 to 9 appears here, with what needs practice and how much was practised each day.</translation>
    </message>
    <message>
        <source>not asked yet</source>
        <translation>not asked yet</translation>
    </message>
    <message>
        <source>learning</source>
        <translation>learning</translation>
    </message>
    <message>
        <source>right but slow</source>
        <translation>right but slow</translation>
    </message>
    <message>
        <source>right so far</source>
        <translation>right so far</translation>
    </message>
    <message>
        <source>known</source>
        <translation>known</translation>
    </message>
    <message>
        <source>mastered</source>
        <translation>mastered</translation>
    </message>
    <message>
        <source>%1 × %2 = %3: %4; %5, %6 right, %7 wrong</source>
        <translation>%1 × %2 = %3: %4; %5, %6 right, %7 wrong</translation>
    </message>
    <message>
        <source>; median answer time %1 s</source>
        <translation>; median answer time %1 s</translation>
    </message>
    <message>
        <source>%1 × %2 = %3: %4 answers, %5 right, %6 wrong</source>
        <translation>%1 × %2 = %3: %4 answers, %5 right, %6 wrong</translation>
    </message>
    <message>
        <source>Needs practice most</source>
        <translation>Needs practice most</translation>
    </message>
    <message>
        <source>%1 × %2: wrong at %3 of the last %4 first tries</source>
        <translation>%1 × %2: wrong at %3 of the last %4 first tries</translation>
    </message>
    <message>
        <source>%1 × %2: right but slow</source>
        <translation>%1 × %2: right but slow</translation>
    </message>
    <message>
        <source>Nothing: every fact asked lately was right at the first try.</source>
        <translation>Nothing: every fact asked lately was right at the first try.</translation>
    </message>
    <message>
        <source>Answers per day, the last four weeks</source>
        <translation>Answers per day, the last four weeks</translation>
    </message>
    <message>
        <source>Export for a spreadsheet…</source>
        <translation>Export for a spreadsheet…</translation>
    </message>
    <message>
        <source>Export the progress</source>
        <translation>Export the progress</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 could not be written: %2</translation>
    </message>
    <message>
        <source>Forget this record</source>
        <translation>Forget this record</translation>
    </message>
    <message>
        <source>Forget every answer in this record? They cannot be brought back.</source>
        <translation>Forget every answer in this record? They cannot be brought back.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>The progress record could not be read: %1</source>
        <translation>The progress record could not be read: %1</translation>
    </message>
    <message>
        <source>Save a copy for the teacher…</source>
        <translation>Save a copy for the teacher…</translation>
    </message>
    <message>
        <source>Save a copy of the record</source>
        <translation>Save a copy of the record</translation>
    </message>
    <message>
        <source>Open a class folder…</source>
        <translation>Open a class folder…</translation>
    </message>
    <message>
        <source>Time for an answer:</source>
        <translation>Time for an answer:</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 s (default)</source>
        <translation>%1 s (default)</translation>
    </message>
    <message>
        <source>no limit</source>
        <translation>no limit</translation>
    </message>
    <message>
        <source>A right answer that took longer shows as “right but slow”. The game keeps this time for each player.</source>
        <translation>A right answer that took longer shows as “right but slow”. The game keeps this time for each player.</translation>
    </message>
    <message>
        <source>The time for an answer could not be saved: %1</source>
        <translation>The time for an answer could not be saved: %1</translation>
    </message>
    <message>
        <source>Practise these now</source>
        <translation>Practise these now</translation>
    </message>
    <message>
        <source>The game could not be started.</source>
        <translation>The game could not be started.</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>There are no answers for the name %1. The record has answers for: %2.</source>
        <translation>There are no answers for the name %1. The record has answers for: %2.</translation>
    </message>
    <message>
        <source>There are no answers without a player&apos;s name. The record has answers for: %1.</source>
        <translation>There are no answers without a player&apos;s name. The record has answers for: %1.</translation>
    </message>
    <message>
        <source>the player without a name</source>
        <translation>the player without a name</translation>
    </message>
    <message>
        <source>%1 holds a copy of another record, another child&apos;s perhaps. Write this copy over it?</source>
        <translation>%1 holds a copy of another record, another child&apos;s perhaps. Write this copy over it?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Saved to %1</translation>
    </message>
    <message>
        <source>Class folder: %1</source>
        <translation>Class folder: %1</translation>
    </message>
    <message>
        <source>Class folder: none</source>
        <translation>Class folder: none</translation>
    </message>
    <message>
        <source>After every table, practice round and final the game copies the child&apos;s record here, for the teacher.</source>
        <translation>After every table, practice round and final the game copies the child&apos;s record here, for the teacher.</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>Change…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Class folder</source>
        <translation>Class folder</translation>
    </message>
    <message>
        <source>The class folder was not changed: %1</source>
        <translation>The class folder was not changed: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n answer(s)</source>
        <translation>
            <numerusform>%n answer</numerusform>
            <numerusform>%n answers</numerusform>
        </translation>
    </message>
    <message>
        <source>Forget every answer of %1? They cannot be brought back.</source>
        <translation>Forget every answer of %1? They cannot be brought back.</translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>Forget</translation>
    </message>
    <message>
        <source>Before the grown-ups&apos; windows open, ask a question only a grown-up can answer</source>
        <translation>Before the grown-ups&apos; windows open, ask a question only a grown-up can answer</translation>
    </message>
    <message>
        <source>For grown-ups</source>
        <translation>For grown-ups</translation>
    </message>
    <message>
        <source>This window is for grown-ups. How much is %1 × %2?</source>
        <translation>This window is for grown-ups. How much is %1 × %2?</translation>
    </message>
    <message>
        <source>That is not right. Here is another one.</source>
        <translation>That is not right. Here is another one.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Player:</translation>
    </message>
    <message>
        <source>Add a child…</source>
        <translation>Add a child…</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Rename…</translation>
    </message>
    <message>
        <source>Picture…</source>
        <translation>Picture…</translation>
    </message>
    <message>
        <source>Give the answers without a name</source>
        <translation>Give the answers without a name</translation>
    </message>
    <message>
        <source>Remove…</source>
        <translation>Remove…</translation>
    </message>
    <message>
        <source>Add a child</source>
        <translation>Add a child</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Rename %1</source>
        <translation>Rename %1</translation>
    </message>
    <message>
        <source>Remove %1 and every answer of theirs? A copy of the answers is saved beside the record first.</source>
        <translation>Remove %1 and every answer of theirs? A copy of the answers is saved beside the record first.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>%1 is removed. The copy of the answers is %2</source>
        <translation>%1 is removed. The copy of the answers is %2</translation>
    </message>
    <message>
        <source>Picture of %1</source>
        <translation>Picture of %1</translation>
    </message>
    <message>
        <source>Your own picture file…</source>
        <translation>Your own picture file…</translation>
    </message>
    <message>
        <source>%1 is not a picture the game can read: %2</source>
        <translation>%1 is not a picture the game can read: %2</translation>
    </message>
    <message>
        <source>The change could not be made: %1</source>
        <translation>The change could not be made: %1</translation>
    </message>
    <message>
        <source>without a name</source>
        <translation>without a name</translation>
    </message>
</context>
<context>
    <name>Record</name>
    <message>
        <source>no folder for the progress record: %1</source>
        <translation>no folder for the progress record: %1</translation>
    </message>
    <message>
        <source>the progress record %1 cannot be written: %2</source>
        <translation>the progress record %1 cannot be written: %2</translation>
    </message>
    <message>
        <source>%1; play goes on</source>
        <translation>%1; play goes on</translation>
    </message>
    <message>
        <source>the progress record %1 could not be read (%2); it was moved to %3 and a new record started</source>
        <translation>the progress record %1 could not be read (%2); it was moved to %3 and a new record started</translation>
    </message>
    <message>
        <source>the picture of a child is damaged</source>
        <translation>the picture of a child is damaged</translation>
    </message>
    <message>
        <source>the record fails its check: %1</source>
        <translation>the record fails its check: %1</translation>
    </message>
    <message>
        <source>the record cannot be kept in WAL mode</source>
        <translation>the record cannot be kept in WAL mode</translation>
    </message>
    <message>
        <source>the totals of %1 x %2 are damaged</source>
        <translation>the totals of %1 x %2 are damaged</translation>
    </message>
    <message>
        <source>there is no folder for a record</source>
        <translation>there is no folder for a record</translation>
    </message>
    <message>
        <source>the schedule of %1 x %2 is damaged</source>
        <translation>the schedule of %1 x %2 is damaged</translation>
    </message>
    <message>
        <source>the record was written by a newer version of the game (version %1)</source>
        <translation>the record was written by a newer version of the game (version %1)</translation>
    </message>
    <message>
        <source>the file holds a database that is not a progress record</source>
        <translation>the file holds a database that is not a progress record</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>the class folder must be given by its whole path, from /: %1</source>
        <translation>the class folder must be given by its whole path, from /: %1</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 is not a folder</translation>
    </message>
    <message>
        <source>the setting cannot be written to %1</source>
        <translation>the setting cannot be written to %1</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>no sound: %1</source>
        <translation>no sound: %1</translation>
    </message>
    <message>
        <source>%1 is not a sound module of the game</source>
        <translation>%1 is not a sound module of the game</translation>
    </message>
    <message>
        <source>%1 was built for sound interface %2, the game needs %3</source>
        <translation>%1 was built for sound interface %2, the game needs %3</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>Right!</source>
        <translation>Right!</translation>
    </message>
    <message>
        <source>Wrong.</source>
        <translation>Wrong.</translation>
    </message>
    <message>
        <source>Right answers</source>
        <translation>Right answers</translation>
    </message>
    <message>
        <source>Wrong answers</source>
        <translation>Wrong answers</translation>
    </message>
    <message>
        <source> of </source>
        <translation> of </translation>
    </message>
    <message>
        <source>Table of </source>
        <translation>Table of </translation>
    </message>
    <message>
        <source>passed</source>
        <translation>passed</translation>
    </message>
    <message>
        <source>still to come</source>
        <translation>still to come</translation>
    </message>
    <message>
        <source>blank cell</source>
        <translation>blank cell</translation>
    </message>
    <message>
        <source>Picture under the cells</source>
        <translation>Picture under the cells</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Background</translation>
    </message>
</context>
<context>
    <name>UserFolders</name>
    <message>
        <source>neither XDG_DATA_HOME nor HOME is set to an absolute path (a relative one is ignored, as the XDG rules say)</source>
        <translation>neither XDG_DATA_HOME nor HOME is set to an absolute path (a relative one is ignored, as the XDG rules say)</translation>
    </message>
</context>
</TS>
