/*
 * Turns the program's arguments into a CommandLine and builds the texts of the help and the
 * version. Options declares what may be asked; readCommandLine parses against it, lets
 * ownMediaCommand and playerCommand claim the arguments left over, refuses what nobody claimed,
 * then copies the plain options across. Nothing is carried out here: the result only says what was
 * asked. The first problem found goes into the error field and ends the reading, so that field has
 * to be looked at before the others. The help is laid out from the same Options, so its list and
 * the parser agree.
 */
#include "program/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QLocale>
#include <algorithm>
#include <optional>
#include <utility>

#include "board_view/application_title.h"
#include "build_settings.h"
#include "game/picture_numbers.h"
#include "players/player_name.h"
#include "record/progress_record.h"
#include "text/language_code.h"
#include "user_folders/data_home.h"

namespace zorvik {
namespace {

namespace fs = std::filesystem;

// The same objects declare the options to the parser and are used afterwards to ask it about them.
// An option with a value name, such as FILE, takes one value; one without is a plain switch.
// Descriptions are a single run of words parted by single spaces, as helpRows breaks the lines.
struct Options {
  QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                          QStringLiteral("Show this help and end.")};
  QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                             QStringLiteral("Show the version and end.")};
  QCommandLineOption fullScreen{
      QStringLiteral("fullscreen"),
      QStringLiteral("Start in the classroom view: the window scaled up to fill the screen. "
                     "F11 switches the view on and off, Escape leaves it.")};

  QCommandLineOption progress{
      QStringLiteral("progress"),
      QStringLiteral("Show what the child has learnt instead of the game: every fact of the "
                     "tables, how often it was answered and how well, kept up to date while the "
                     "game plays; the child's time for an answer, and a practice round to start.")};
  QCommandLineOption exportProgress{
      QStringLiteral("export-progress"),
      QStringLiteral("Write the record of answers as CSV, one line a fact, to FILE ('-' for "
                     "standard output) and end. Needs no display."),
      QStringLiteral("FILE")};
  QCommandLineOption pictures{
      QStringLiteral("pictures"),
      QStringLiteral("Show the game's pictures with their captions and melodies, and put your "
                     "own in their place, instead of the game.")};
  // QCommandLineOption takes one value, so only N belongs to the option; FILE arrives as a
  // positional argument, which ownMediaCommand collects.
  QCommandLineOption setPicture{
      QStringLiteral("set-picture"),
      QStringLiteral("Make picture N (0 to 39) your own picture from FILE: JPEG, PNG or another "
                     "kind, cut to its middle square. Give FILE after N. Needs no display."),
      QStringLiteral("N")};
  // Only N is the option's value; ownMediaCommand takes the language and TEXT from the positional
  // arguments, in that order.
  QCommandLineOption setCaption{
      QStringLiteral("set-caption"),
      QStringLiteral("Make the slideshow caption of picture N your own TEXT in the language uk, "
                     "ru or en. Give the language and TEXT after N. Needs no display."),
      QStringLiteral("N")};
  QCommandLineOption setMelody{
      QStringLiteral("set-melody"),
      QStringLiteral("Make the melody of picture N (0 to 37) your own tune from FILE: WAV, FLAC, "
                     "Ogg Vorbis or another kind, levelled to the game's loudness. Give FILE "
                     "after N. Needs no display."),
      QStringLiteral("N")};
  QCommandLineOption reset{
      QStringLiteral("reset"),
      QStringLiteral("Give picture N back its picture, melody and captions from the game. Needs "
                     "no display."),
      QStringLiteral("N")};
  QCommandLineOption exportRecord{
      QStringLiteral("export-record"),
      QStringLiteral("Write a copy of the record to FILE to take to a teacher, and end: the "
                     "whole record, or with --player only that child's answers. Into a FOLDER "
                     "it goes as the child's name and the record's id: Anna-3f9c2a.sqlite."),
      QStringLiteral("FILE")};
  QCommandLineOption replace{
      QStringLiteral("replace"),
      QStringLiteral("With --export-record, write over a FILE that holds a copy of another "
                     "record too; without it such a FILE is left as it is.")};
  // Not named after its option, since class is a keyword of C++.
  QCommandLineOption classView{
      QStringLiteral("class"),
      QStringLiteral("Show a teacher's class: every record in FOLDER and its subfolders, a "
                     "row a child. Only reads them."),
      QStringLiteral("FOLDER")};
  // FOLDER is the option's value and FILE a positional argument; readCommandLine pairs the two.
  QCommandLineOption exportClass{
      QStringLiteral("export-class"),
      QStringLiteral("Write the class in FOLDER as CSV, one line a child and fact, to the "
                     "FILE that follows ('-' for standard output) and end."),
      QStringLiteral("FOLDER")};
  // An empty value has a meaning here, so readCommandLine tests whether the option was given, not
  // whether its value is empty.
  QCommandLineOption setClassFolder{
      QStringLiteral("set-class-folder"),
      QStringLiteral(
          "Copy each child's record into FOLDER, the school's shared folder, after "
          "every table, practice round and final, and when the game closes; \"\" "
          "stops the copies. Written to ~/.config/zorvik/zorvik.conf; [class] folder= in "
          "/etc/xdg/zorvik/zorvik.conf sets it for every account."),
      QStringLiteral("FOLDER")};
  QCommandLineOption player{
      QStringLiteral("player"),
      QStringLiteral("Play as the child called NAME, whatever the case of its letters, for "
                     "families who share one account; a new NAME adds that child."),
      QStringLiteral("NAME")};
  QCommandLineOption players{
      QStringLiteral("players"),
      QStringLiteral("Print the name of every child the record keeps, one a line, in the order "
                     "of the alphabet, and end. Needs no display.")};
  QCommandLineOption addPlayer{
      QStringLiteral("add-player"),
      QStringLiteral("Add a child called NAME to the record, 1 to 40 characters, with a picture "
                     "of their own, and end. Needs no display."),
      QStringLiteral("NAME")};
  // OLD is the option's value; NEW is the positional argument playerCommand reads.
  QCommandLineOption renamePlayer{
      QStringLiteral("rename-player"),
      QStringLiteral("Give the child called OLD the name NEW, given after OLD; every answer "
                     "follows. Needs no display."),
      QStringLiteral("OLD")};
  QCommandLineOption removePlayer{
      QStringLiteral("remove-player"),
      QStringLiteral("Remove the child called NAME and every answer of theirs, and end. A copy "
                     "of those answers is written first beside the record, as "
                     "NAME-YYYY-MM-DD.sqlite, and its place printed. Needs no display."),
      QStringLiteral("NAME")};

  QCommandLineOption practice{
      QStringLiteral("practice"),
      QStringLiteral("Play practice rounds: nine facts at a time from the child's record, the "
                     "ones answered wrong or due for review first, instead of the tables.")};
  QCommandLineOption language{
      QStringLiteral("language"),
      QStringLiteral("Start in LANGUAGE: uk, ru or en; auto takes the desktop's language when "
                     "it is one of them. The menu's first click still chooses for the run. "
                     "The parent's window of --progress speaks it too."),
      QStringLiteral("LANGUAGE")};

  // The order here is the order of the help. A new option needs its place in this list as well as
  // its member: the parser does not know one that is left out, so it would refuse it on the line
  // and report it as not set.
  QList<QCommandLineOption> all() const {
    return {help,         version,      fullScreen,     progress, exportProgress, pictures,
            setPicture,   setCaption,   setMelody,      reset,    exportRecord,   replace,
            classView,    exportClass,  setClassFolder, player,   players,        addPlayer,
            renamePlayer, removePlayer, practice,       language};
  }
};

// The options every Qt program understands, such as -platform or -style: the
// application takes them out of the command line itself, so here they are
// only let through, and left out of the help.
QList<QCommandLineOption> qtOptions() {
  QList<QCommandLineOption> options;
  // These take a value, and the value name is what tells the parser so. Without it "-platform
  // offscreen" would leave "offscreen" as a positional argument, and readCommandLine would refuse
  // it as unexpected.
  for (const char* name :
       {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
        "qwindowicon", "qwindowtitle", "session", "style", "stylesheet", "display"}) {
    options << QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("value"));
  }
  // Plain switches: no value name, so the argument after one is not swallowed.
  for (const char* name : {"reverse", "nograb", "dograb", "sync", "widgetcount"}) {
    options << QCommandLineOption(QString::fromLatin1(name));
  }
  for (QCommandLineOption& option : options) option.setFlags(QCommandLineOption::HiddenFromHelp);
  return options;
}

// Gives the left column of the help: "-h, --help" for an option with two names, "--export-progress
// FILE" for one with a value. A name of one letter gets one dash, a longer one two.
QString optionNames(const QCommandLineOption& option) {
  QStringList names;
  for (const QString& name : option.names()) {
    names << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
  }
  QString shown = names.join(QStringLiteral(", "));
  if (!option.valueName().isEmpty()) shown += QStringLiteral(" ") + option.valueName();
  return shown;
}

// A name in a column, its description beside it, wrapped.
struct HelpRow {
  QString name;
  QString description;
};

// Lays each row out word by word: the name after two spaces, the description from column 26, lines
// of at most 79 characters unless a single word is too long to fit. A name that reaches the column
// pushes its description along instead of being cut.
QString helpRows(const QList<HelpRow>& rows) {
  constexpr int DescriptionColumn = 26;
  constexpr int LineWidth = 79;
  QString text;
  for (const HelpRow& row : rows) {
    QString line = QStringLiteral("  ") + row.name;
    // Lines break only at spaces. A line feed inside a description would count as part of a word
    // and upset the widths.
    for (const QString& word : row.description.split(QLatin1Char(' '))) {
      // True only for the first word after a name shorter than the column. That word is not sent
      // to a new line, however long it is, so the name does not end up alone on its line.
      const bool startsDescription = line.size() < DescriptionColumn;
      if (!startsDescription && line.size() + 1 + word.size() > LineWidth) {
        text += line + QLatin1Char('\n');
        line.clear();
      }
      // A short line is padded to the column: "  -h, --help" has 12 characters and gets 14 spaces.
      // A line just cleared is empty, so the same step indents the wrapped lines. "
      // --set-class-folder FOLDER" already has 27, so its description follows after one space.
      if (line.size() < DescriptionColumn) {
        line = line.leftJustified(DescriptionColumn);
      } else {
        line += QLatin1Char(' ');
      }
      line += word;
    }
    // The last line of a row has not been written by the wrapping above, which only writes a line
    // when the next word does not fit.
    text += line + QLatin1Char('\n');
  }
  return text;
}

QString optionList() {
  QList<HelpRow> rows;
  // Reads only the program's own options, so those of qtOptions do not show. all() returns a list
  // of its own, which outlives the temporary Options it was made from.
  for (const QCommandLineOption& option : Options().all()) {
    rows.append({optionNames(option), option.description()});
  }
  return helpRows(rows);
}

// Two keys go their own way on purpose, for a child who plays by keyboard or
// with a screen reader; the help says so.
QString keyList() {
  // Goes through helpRows so that the keys stand in the same columns as the options. The paragraph
  // after the rows does not, so its lines are broken by hand.
  return helpRows({
             {QStringLiteral("Tab, Shift+Tab"),
              QStringLiteral("The question, the cells, the message and Next/Return, in turn.")},
             {QStringLiteral("Arrow keys"),
              QStringLiteral("Along the board's rows and columns, from number to number.")},
             {QStringLiteral("Space"),
              QStringLiteral("Presses the cell or the button with the focus.")},
             {QStringLiteral("A number, Enter"),
              QStringLiteral("Answers with the cell that carries the number; Escape clears "
                             "what was typed.")},
             {QStringLiteral("Enter"),
              QStringLiteral("Presses Next/Return while a message shows.")},
             {QStringLiteral("F11"),
              QStringLiteral("Switches the classroom view on and off; Escape leaves it.")},
             {QStringLiteral("Ctrl+Q"), QStringLiteral("Closes the game.")},
         }) +
         QStringLiteral(
             "  Two keys work so on purpose, for a child who plays by keyboard: the question\n"
             "  is the first Tab stop, so a screen reader reads it first, and Enter presses\n"
             "  Next/Return while a message shows, wherever the focus is.\n");
}

// A family's way and a teacher's to name the children who play.
QString childrenHelp() {
  // The quotes around $name in the example matter: without them a line "Anna Maria" would reach
  // the program as two arguments, and "Maria" would be refused as unexpected.
  return QStringLiteral(
      "  Children who share one account each play under their own name. A family\n"
      "  adds each child once; with two or more the game asks who is playing:\n"
      "    zorvik --add-player Anna\n"
      "    zorvik --add-player Ivan\n"
      "  A teacher sets up each machine of a class from a list, a name a line:\n"
      "    while read -r name; do zorvik --add-player \"$name\"; done < class.txt\n");
}

// A picture number as the command line gives it: digits only, 0 to 39.
std::optional<int> pictureNumber(const QString& given) {
  // toInt gives 0 when it fails, which is also a real picture number, so its flag has to be
  // checked.
  bool number = false;
  const int value = given.toInt(&number);
  // toInt alone would also take a sign or spaces around the number, such as "+5". At most two
  // digits are let through: "7" and "07" both give 7, "007" gives nothing.
  const bool digitsOnly =
      !given.isEmpty() && given.size() <= 2 &&
      std::all_of(given.begin(), given.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
  if (!number || !digitsOnly || value >= PictureFileCount) return std::nullopt;
  return value;
}

// The change one of the options asks for, with the arguments that follow it;
// the reason in error when the line does not give one in full.
std::optional<OwnMediaCommand> ownMediaCommand(const QCommandLineParser& parser,
                                               const Options& options, QString& error) {
  using Kind = OwnMediaCommand::Kind;
  // Pairs each option with its kind of change, so one loop can read them all and notice when two
  // are given.
  const std::pair<const QCommandLineOption*, Kind> asked[] = {
      {&options.setPicture, Kind::SetPicture},
      {&options.setCaption, Kind::SetCaption},
      {&options.setMelody, Kind::SetMelody},
      {&options.reset, Kind::Reset}};
  std::optional<OwnMediaCommand> command;
  // Kept outside the loop because the messages about the remaining arguments name the option too.
  QString optionName;
  for (const auto& [option, kind] : asked) {
    if (!parser.isSet(*option)) continue;
    // The loop goes on after its first find for the sake of this test: "--set-picture 3 --reset 4"
    // is refused instead of one of the two being dropped silently.
    if (command) {
      error = QStringLiteral("Give one change at a time.");
      return std::nullopt;
    }
    optionName = QStringLiteral("--") + option->names().constFirst();
    const std::optional<int> number = pictureNumber(parser.value(*option));
    if (!number) {
      // Each arg() fills the lowest marker left, so what the user typed goes in last: a "%1" in it
      // is then printed as it is and not filled by a later call.
      error = QStringLiteral("%1 takes a picture number from 0 to %2, not '%3'.")
                  .arg(optionName)
                  .arg(PictureFileCount - 1)
                  .arg(parser.value(*option));
      return std::nullopt;
    }
    // The file and the caption stay empty and English merely holds the language's place until the
    // kind is known below. The language means something only for SetCaption.
    command = OwnMediaCommand{kind, *number, {}, Language::English, {}};
  }
  // Nothing returned with the error still empty means that none of these options was given. The
  // caller tells this from a refusal by looking at the error.
  if (!command) return std::nullopt;
  const QStringList rest = parser.positionalArguments();
  // How many arguments must follow N: none for Reset, a language and a text for SetCaption, one
  // file for the other two. The count has to match exactly, so a caption of several words needs
  // quotes: "--set-caption 12 en red fox" leaves three arguments and is refused.
  const qsizetype wanted = command->kind == Kind::Reset        ? 0
                           : command->kind == Kind::SetCaption ? 2
                                                               : 1;
  if (rest.size() != wanted) {
    error = command->kind == Kind::SetCaption
                ? QStringLiteral("%1 N takes a language (uk, ru or en) and the caption.")
                      .arg(optionName)
            : command->kind == Kind::Reset
                ? QStringLiteral("%1 N takes nothing more.").arg(optionName)
                : QStringLiteral("%1 N takes one file.").arg(optionName);
    return std::nullopt;
  }
  // The count was checked above, so rest[0] and rest[1] exist here.
  if (command->kind == Kind::SetCaption) {
    const std::optional<Language> language = languageOfCode(rest[0].toStdString());
    if (!language) {
      error = QStringLiteral("Captions are in uk, ru or en, not '%1'.").arg(rest[0]);
      return std::nullopt;
    }
    command->language = *language;
    command->caption = rest[1];
  } else if (wanted == 1) {
    command->file = rest[0];
  }
  return command;
}

// The change to the children one of the options asks for, or their list;
// the reason in error when the line does not give one in full.
std::optional<PlayerCommand> playerCommand(const QCommandLineParser& parser, const Options& options,
                                           QString& error) {
  using Kind = PlayerCommand::Kind;
  // Listing the children stands among the changes, so --players cannot be combined with adding,
  // renaming or removing.
  const std::pair<const QCommandLineOption*, Kind> asked[] = {
      {&options.players, Kind::List},
      {&options.addPlayer, Kind::Add},
      {&options.renamePlayer, Kind::Rename},
      {&options.removePlayer, Kind::Remove}};
  std::optional<PlayerCommand> command;
  for (const auto& [option, kind] : asked) {
    if (!parser.isSet(*option)) continue;
    if (command) {
      error = QStringLiteral("Give one change at a time.");
      return std::nullopt;
    }
    // The name goes on as it was typed, neither trimmed nor judged here, unlike the one --player
    // gives. --players is a switch and has no value to read.
    command = PlayerCommand{kind, kind == Kind::List ? QString() : parser.value(*option), {}};
  }
  // Only Rename has an argument after its value. For the other kinds a leftover is caught by
  // readCommandLine: "--add-player Anna Lee" without quotes ends in "Unexpected argument 'Lee'."
  if (!command || command->kind != Kind::Rename) return command;
  const QStringList rest = parser.positionalArguments();
  if (rest.size() != 1) {
    error = QStringLiteral("--rename-player OLD takes the NEW name after it.");
    return std::nullopt;
  }
  command->newName = rest[0];
  return command;
}

// The child's name --player gives, trimmed; the reason in error when it is refused.
QString playerName(const QString& given, QString& error) {
  // Trimmed first, since whyNameIsRefused judges a name already trimmed; spaces around a name do
  // not count towards its length.
  const std::string name = trimmedName(given.toStdString());
  // An empty name is no error: an option that was not given has an empty value, so this is also
  // the path of a line without --player. A --player of nothing but spaces comes out the same way.
  // Any other refusal sets the error, and the name is still returned, so the caller has to check
  // the error.
  if (const std::optional<NameRefusal> refusal = whyNameIsRefused(name);
      refusal && refusal != NameRefusal::Empty) {
    error = QStringLiteral("--player NAME: %1.")
                .arg(QString::fromStdString(playerNameError(*refusal, name).what()));
  }
  return QString::fromStdString(name);
}

QString shown(const fs::path& path) { return QString::fromStdString(path.string()); }

QString ownFolderHelp(const MediaPlaces& places) {
  // Without a folder of the user's own there is no path to show, so the reason stands in its
  // place. The test also has to come before ownFolder is read below.
  if (!places.ownFolder) {
    return QStringLiteral("  Your own pictures and sounds: none, as %1.\n")
        .arg(QString::fromStdString(whyNoDataHome()));
  }
  const fs::path bin = *places.ownFolder / "Bin";
  // Both paths go into one arg() call, which fills the markers in a single pass. With two calls, a
  // "%2" within the first path would be taken for a marker.
  return QStringLiteral(
             "  Your own pictures and sounds, first. zorvik --pictures shows every picture\n"
             "  with its caption and melody and puts yours in their place; so do, from a\n"
             "  script, --set-picture, --set-caption, --set-melody and --reset. They keep\n"
             "  your files in %1, which no package install or upgrade ever touches.\n"
             "    A picture or caption file in Bin/Image, or a sound in Bin/Melody, put there\n"
             "    by hand is used as well, instead of the pack's file of the same name,\n"
             "    whatever the case of its letters. For example:\n"
             "      mkdir -p \"%2\"\n"
             "      cp photo.jpg \"%2/12.jpg\"\n")
      .arg(shown(bin), shown(bin / "Image"));
}

QString packHelp(const MediaPlaces& places) {
  QString text = QStringLiteral(
      "  Then the media pack: Bin in the folder the game starts in when it has one,\n"
      "  otherwise the pack installed with the game.\n");
  // With a pack in use only its place is shown; the places searched are listed only when none was
  // found.
  if (places.pack)
    return text + QStringLiteral("    In use: %1\n").arg(shown(*places.pack / "Bin"));
  QStringList searched;
  for (const fs::path& bin : places.packSearched) searched << shown(bin);
  return text +
         QStringLiteral("    None found in %1.\n").arg(searched.join(QStringLiteral(" nor ")));
}

// The language of the desktop when it is one of the game's, else Ukrainian.
Language desktopLanguage() {
  // Only the language of the locale counts, not its country. Ukrainian needs no case of its own,
  // as it is the default.
  switch (QLocale::system().language()) {
    case QLocale::Russian:
      return Language::Russian;
    case QLocale::English:
      return Language::English;
    default:
      return Language::Ukrainian;
  }
}

// "auto" is matched in small letters only and always gives a language. Any other name is left to
// languageOfCode, and an empty result becomes the "Unknown language" error in readCommandLine.
std::optional<Language> languageNamed(const QString& name) {
  if (name == QLatin1String("auto")) return desktopLanguage();
  return languageOfCode(name.toStdString());
}

}  // namespace

// Reads in a fixed order: the parser's own errors, the two commands with arguments of their own,
// the leftovers, then the plain options. It returns at a problem, so with an error set the fields
// read later are not filled in. Several options such as --version and --progress may be set
// together; which of them counts is not decided here.
CommandLine readCommandLine(const QStringList& arguments) {
  const Options options;
  QCommandLineParser parser;
  // Qt's own options start with a single dash: -platform, not -p -l -a ...
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.addOptions(options.all());
  parser.addOptions(qtOptions());
  CommandLine asked;
  // parse() only reports, where process() would print a message and end the program itself. It
  // skips the first argument, so the list has to start with the program's name.
  if (!parser.parse(arguments)) {
    asked.error = parser.errorText();
    return asked;
  }
  // Both readers write to the same error and also return nothing when their options are absent, so
  // the error is checked after each one, before the next could write over it.
  asked.ownMedia = ownMediaCommand(parser, options, asked.error);
  if (!asked.error.isEmpty()) return asked;
  asked.playerCommand = playerCommand(parser, options, asked.error);
  if (!asked.error.isEmpty()) return asked;
  // Each reader notices two options only within its own group; this catches one from each, such as
  // "--reset 3 --add-player Anna".
  if (asked.ownMedia && asked.playerCommand) {
    asked.error = QStringLiteral("Give one change at a time.");
    return asked;
  }
  // The arguments after --set-picture N, --set-caption N and --rename-player OLD are theirs.
  const bool takesArguments =
      asked.ownMedia ||
      (asked.playerCommand && asked.playerCommand->kind == PlayerCommand::Kind::Rename);
  // --export-class FOLDER FILE: its FILE is the one argument of its own.
  const QStringList positional = parser.positionalArguments();
  // This has to come before the test for leftovers, which would refuse FILE as unexpected. For
  // "--export-class school out.csv" the value is "school" and the only positional argument
  // "out.csv". A lone "-" is positional to the parser too, so standard output can be asked for.
  // With a command that claims the arguments, FILE could not be told from theirs, so the line is
  // refused.
  if (parser.isSet(options.exportClass) && positional.size() == 1 && !takesArguments) {
    asked.exportClassFolder = parser.value(options.exportClass);
    asked.exportClassFile = positional[0];
  } else if (parser.isSet(options.exportClass)) {
    asked.error = QStringLiteral("--export-class needs a FOLDER and a FILE.");
    return asked;
  } else if (!takesArguments && !positional.isEmpty()) {
    asked.error = QStringLiteral("Unexpected argument '%1'.").arg(positional[0]);
    return asked;
  }
  asked.help = parser.isSet(options.help);
  asked.version = parser.isSet(options.version);
  asked.fullScreen = parser.isSet(options.fullScreen);
  asked.progress = parser.isSet(options.progress);
  asked.pictures = parser.isSet(options.pictures);
  // The value of an option that was not given is an empty string, so for the files and the class
  // folder empty also stands for not asked.
  asked.exportProgressFile = parser.value(options.exportProgress);
  asked.exportRecordFile = parser.value(options.exportRecord);
  asked.replaceCopy = parser.isSet(options.replace);
  asked.classFolder = parser.value(options.classView);
  // Set only when the option is there, because an empty folder is a request of its own: it stops
  // the copies.
  if (parser.isSet(options.setClassFolder)) {
    asked.newClassFolder = parser.value(options.setClassFolder);
  }
  asked.player = playerName(parser.value(options.player), asked.error);
  // Checked here because the language below could put its own message over this one.
  if (!asked.error.isEmpty()) return asked;
  asked.practice = parser.isSet(options.practice);
  if (parser.isSet(options.language)) {
    // An unknown name leaves the language empty and sets the error. Nothing is read after it, so
    // the last return serves both cases.
    asked.language = languageNamed(parser.value(options.language));
    if (!asked.language) {
      asked.error = QStringLiteral("Unknown language '%1': uk, ru, en or auto.")
                        .arg(parser.value(options.language));
    }
  }
  return asked;
}

// arg() applies only to the first piece of text, which holds the title's marker. The parts with
// the user's paths are filled in by their own functions and joined on afterwards, so a percent
// sign in a path is left alone.
QString helpText(const MediaPlaces& places) {
  return QStringLiteral(
             "Usage: zorvik [options]\n"
             "       zorvik --export-class FOLDER FILE\n"
             "       zorvik --rename-player OLD NEW\n"
             "%1: the multiplication table from 2 to 9, for children.\n"
             "\n"
             "Options:\n")
             .arg(QString::fromUtf8(ApplicationTitle)) +
         optionList() +
         QStringLiteral(
             "  The options every Qt program understands, such as -platform, work too.\n") +
         QStringLiteral("\nChildren:\n") + childrenHelp() + QStringLiteral("\nKeys:\n") +
         keyList() + QStringLiteral("\nPictures and sounds:\n") + ownFolderHelp(places) +
         packHelp(places) + QStringLiteral("\nThe manual page zorvik(6) lists every file name.\n");
}

// Ends with a line feed, as the help does, so both can be written out as they are.
QString versionText() {
  return QStringLiteral("zorvik %1\n").arg(QString::fromUtf8(build_settings::Version));
}

}  // namespace zorvik
