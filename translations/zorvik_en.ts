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
</TS>
