#include "program/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <algorithm>
#include <optional>
#include <utility>

#include "board_view/application_title.h"
#include "build_settings.h"
#include "game/picture_numbers.h"
#include "players/player_name.h"
#include "record/progress_record.h"
#include "text/language_code.h"
#include "text/reader_language.h"
#include "user_folders/data_home.h"

namespace zorvik {
namespace {

namespace fs = std::filesystem;

// A text of the command line in the reader's language.
QString said(const CatalogueText& text) { return QString::fromStdString(readerText(text)); }

struct Options {
  QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                          said(inCatalogue("CommandLine", "Show this help and end."))};
  QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                             said(inCatalogue("CommandLine", "Show the version and end."))};
  QCommandLineOption fullScreen{
      QStringLiteral("fullscreen"),
      said(inCatalogue("CommandLine",
                       "Start in the classroom view: the window scaled up to fill the screen. "
                       "F11 switches the view on and off, Escape leaves it."))};

  QCommandLineOption progress{
      QStringLiteral("progress"),
      said(inCatalogue(
          "CommandLine",
          "Show what the child has learnt instead of the game: every fact of the "
          "tables, how often it was answered and how well, kept up to date while the "
          "game plays; the child's time for an answer, and a practice round to start."))};
  QCommandLineOption exportProgress{
      QStringLiteral("export-progress"),
      said(inCatalogue("CommandLine",
                       "Write the record of answers as CSV, one line a fact, to FILE ('-' for "
                       "standard output) and end. Needs no display.")),
      QStringLiteral("FILE")};
  QCommandLineOption pictures{
      QStringLiteral("pictures"),
      said(inCatalogue("CommandLine",
                       "Show the game's pictures with their captions and melodies, and put your "
                       "own in their place, instead of the game."))};
  QCommandLineOption setPicture{
      QStringLiteral("set-picture"),
      said(inCatalogue("CommandLine",
                       "Make picture N (0 to 39) your own picture from FILE: JPEG, PNG or another "
                       "kind, cut to its middle square. Give FILE after N. Needs no display.")),
      QStringLiteral("N")};
  QCommandLineOption setCaption{
      QStringLiteral("set-caption"),
      said(inCatalogue("CommandLine",
                       "Make the slideshow caption of picture N your own TEXT in the language uk, "
                       "ru or en. Give the language and TEXT after N. Needs no display.")),
      QStringLiteral("N")};
  QCommandLineOption setMelody{
      QStringLiteral("set-melody"),
      said(inCatalogue("CommandLine",
                       "Make the melody of picture N (0 to 37) your own tune from FILE: WAV, FLAC, "
                       "Ogg Vorbis or another kind, levelled to the game's loudness. Give FILE "
                       "after N. Needs no display.")),
      QStringLiteral("N")};
  QCommandLineOption reset{
      QStringLiteral("reset"),
      said(inCatalogue("CommandLine",
                       "Give picture N back its picture, melody and captions from the game. Needs "
                       "no display.")),
      QStringLiteral("N")};
  QCommandLineOption exportRecord{
      QStringLiteral("export-record"),
      said(inCatalogue("CommandLine",
                       "Write a copy of the record to FILE to take to a teacher, and end: the "
                       "whole record, or with --player only that child's answers. Into a FOLDER "
                       "it goes as the child's name and the record's id: Anna-3f9c2a.sqlite.")),
      QStringLiteral("FILE")};
  QCommandLineOption replace{
      QStringLiteral("replace"),
      said(inCatalogue("CommandLine",
                       "With --export-record, write over a FILE that holds a copy of another "
                       "record too; without it such a FILE is left as it is."))};
  QCommandLineOption classView{
      QStringLiteral("class"),
      said(inCatalogue("CommandLine",
                       "Show a teacher's class: every record in FOLDER and its subfolders, a "
                       "row a child. Only reads them.")),
      QStringLiteral("FOLDER")};
  QCommandLineOption exportClass{
      QStringLiteral("export-class"),
      said(inCatalogue("CommandLine",
                       "Write the class in FOLDER as CSV, one line a child and fact, to the "
                       "FILE that follows ('-' for standard output) and end.")),
      QStringLiteral("FOLDER")};
  QCommandLineOption setClassFolder{
      QStringLiteral("set-class-folder"),
      said(inCatalogue(
          "CommandLine",
          "Copy each child's record into FOLDER, the school's shared folder, after "
          "every table, practice round and final, and when the game closes; \"\" "
          "stops the copies. Written to ~/.config/zorvik/zorvik.conf; [class] folder= in "
          "/etc/xdg/zorvik/zorvik.conf sets it for every account.")),
      QStringLiteral("FOLDER")};
  QCommandLineOption player{
      QStringLiteral("player"),
      said(inCatalogue("CommandLine",
                       "Play as the child called NAME, whatever the case of its letters, for "
                       "families who share one account; a new NAME adds that child.")),
      QStringLiteral("NAME")};
  QCommandLineOption players{
      QStringLiteral("players"),
      said(inCatalogue("CommandLine",
                       "Print the name of every child the record keeps, one a line, in the order "
                       "of the alphabet, and end. Needs no display."))};
  QCommandLineOption addPlayer{
      QStringLiteral("add-player"),
      said(inCatalogue("CommandLine",
                       "Add a child called NAME to the record, 1 to 40 characters, with a picture "
                       "of their own, and end. Needs no display.")),
      QStringLiteral("NAME")};
  QCommandLineOption renamePlayer{
      QStringLiteral("rename-player"),
      said(inCatalogue("CommandLine",
                       "Give the child called OLD the name NEW, given after OLD; every answer "
                       "follows. Needs no display.")),
      QStringLiteral("OLD")};
  QCommandLineOption removePlayer{
      QStringLiteral("remove-player"),
      said(inCatalogue("CommandLine",
                       "Remove the child called NAME and every answer of theirs, and end. A copy "
                       "of those answers is written first beside the record, as "
                       "NAME-YYYY-MM-DD.sqlite, and its place printed. Needs no display.")),
      QStringLiteral("NAME")};

  QCommandLineOption practice{
      QStringLiteral("practice"),
      said(inCatalogue("CommandLine",
                       "Play practice rounds: nine facts at a time from the child's record, the "
                       "ones answered wrong or due for review first, instead of the tables."))};
  QCommandLineOption language{
      QStringLiteral("language"),
      said(inCatalogue("CommandLine",
                       "Speak LANGUAGE: uk, ru or en; auto takes the desktop's language when "
                       "it is one of them. The game starts in it, and the menu's first click "
                       "still chooses for the run; the grown-ups' windows and these lines "
                       "speak it too, and without it the desktop's language, else English.")),
      QStringLiteral("LANGUAGE")};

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
  for (const char* name :
       {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
        "qwindowicon", "qwindowtitle", "session", "style", "stylesheet", "display"}) {
    options << QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("value"));
  }
  for (const char* name : {"reverse", "nograb", "dograb", "sync", "widgetcount"}) {
    options << QCommandLineOption(QString::fromLatin1(name));
  }
  for (QCommandLineOption& option : options) option.setFlags(QCommandLineOption::HiddenFromHelp);
  return options;
}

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

// The words after `start`, wrapped so no line passes 79 characters, each
// line's words from `column` on: in every language the help fits a console.
QString wrapped(const QString& start, const QString& words, int column) {
  constexpr int LineWidth = 79;
  QString text;
  QString line = start;
  for (const QString& word : words.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    const bool startsWords = line.size() < column;
    if (!startsWords && line.size() + 1 + word.size() > LineWidth) {
      text += line + QLatin1Char('\n');
      line.clear();
    }
    if (line.size() < column) {
      line = line.leftJustified(column);
    } else if (!line.isEmpty()) {
      line += QLatin1Char(' ');
    }
    line += word;
  }
  return text + line + QLatin1Char('\n');
}

QString paragraph(const QString& words, int indent) { return wrapped(QString(), words, indent); }

QString helpRows(const QList<HelpRow>& rows) {
  constexpr int DescriptionColumn = 26;
  QString text;
  for (const HelpRow& row : rows) {
    text += wrapped(QStringLiteral("  ") + row.name, row.description, DescriptionColumn);
  }
  return text;
}

QString optionList() {
  QList<HelpRow> rows;
  for (const QCommandLineOption& option : Options().all()) {
    rows.append({optionNames(option), option.description()});
  }
  return helpRows(rows);
}

// Two keys go their own way on purpose, for a child who plays by keyboard or
// with a screen reader; the help says so.
QString keyList() {
  return helpRows({
             {said(inCatalogue("CommandLine", "Tab, Shift+Tab")),
              said(inCatalogue("CommandLine",
                               "The question, the cells, the message and Next/Return, in turn."))},
             {said(inCatalogue("CommandLine", "Arrow keys")),
              said(inCatalogue("CommandLine",
                               "Along the board's rows and columns, from number to number."))},
             {said(inCatalogue("CommandLine", "Space")),
              said(inCatalogue("CommandLine", "Presses the cell or the button with the focus."))},
             {said(inCatalogue("CommandLine", "A number, Enter")),
              said(inCatalogue("CommandLine",
                               "Answers with the cell that carries the number; Escape clears "
                               "what was typed."))},
             {said(inCatalogue("CommandLine", "Enter")),
              said(inCatalogue("CommandLine", "Presses Next/Return while a message shows."))},
             {QStringLiteral("F11"),
              said(inCatalogue("CommandLine",
                               "Switches the classroom view on and off; Escape leaves it."))},
             {QStringLiteral("Ctrl+Q"), said(inCatalogue("CommandLine", "Closes the game."))},
         }) +
         paragraph(
             said(inCatalogue("CommandLine",
                              "Two keys work so on purpose, for a child who plays by keyboard: "
                              "the question is the first Tab stop, so a screen reader reads it "
                              "first, and Enter presses Next/Return while a message shows, "
                              "wherever the focus is.")),
             2);
}

// A family's way and a teacher's to name the children who play.
QString childrenHelp() {
  return paragraph(said(inCatalogue("CommandLine",
                                    "Children who share one account each play under their own "
                                    "name. A family adds each child once; with two or more the "
                                    "game asks who is playing:")),
                   2) +
         QStringLiteral("    zorvik --add-player Anna\n    zorvik --add-player Ivan\n") +
         paragraph(said(inCatalogue("CommandLine",
                                    "A teacher sets up each machine of a class "
                                    "from a list, a name a line:")),
                   2) +
         QStringLiteral(
             "    while read -r name; do zorvik --add-player \"$name\"; done < class.txt\n");
}

// A picture number as the command line gives it: digits only, 0 to 39.
std::optional<int> pictureNumber(const QString& given) {
  bool number = false;
  const int value = given.toInt(&number);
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
  const std::pair<const QCommandLineOption*, Kind> asked[] = {
      {&options.setPicture, Kind::SetPicture},
      {&options.setCaption, Kind::SetCaption},
      {&options.setMelody, Kind::SetMelody},
      {&options.reset, Kind::Reset}};
  std::optional<OwnMediaCommand> command;
  QString optionName;
  for (const auto& [option, kind] : asked) {
    if (!parser.isSet(*option)) continue;
    if (command) {
      error = said(inCatalogue("CommandLine", "Give one change at a time."));
      return std::nullopt;
    }
    optionName = QStringLiteral("--") + option->names().constFirst();
    const std::optional<int> number = pictureNumber(parser.value(*option));
    if (!number) {
      error = said(inCatalogue("CommandLine", "%1 takes a picture number from 0 to %2, not '%3'."))
                  .arg(optionName)
                  .arg(PictureFileCount - 1)
                  .arg(parser.value(*option));
      return std::nullopt;
    }
    command = OwnMediaCommand{kind, *number, {}, Language::English, {}};
  }
  if (!command) return std::nullopt;
  const QStringList rest = parser.positionalArguments();
  const qsizetype wanted = command->kind == Kind::Reset        ? 0
                           : command->kind == Kind::SetCaption ? 2
                                                               : 1;
  if (rest.size() != wanted) {
    error = command->kind == Kind::SetCaption
                ? said(inCatalogue("CommandLine",
                                   "%1 N takes a language (uk, ru or en) and the caption."))
                      .arg(optionName)
            : command->kind == Kind::Reset
                ? said(inCatalogue("CommandLine", "%1 N takes nothing more.")).arg(optionName)
                : said(inCatalogue("CommandLine", "%1 N takes one file.")).arg(optionName);
    return std::nullopt;
  }
  if (command->kind == Kind::SetCaption) {
    const std::optional<Language> language = languageOfCode(rest[0].toStdString());
    if (!language) {
      error =
          said(inCatalogue("CommandLine", "Captions are in uk, ru or en, not '%1'.")).arg(rest[0]);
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
  const std::pair<const QCommandLineOption*, Kind> asked[] = {
      {&options.players, Kind::List},
      {&options.addPlayer, Kind::Add},
      {&options.renamePlayer, Kind::Rename},
      {&options.removePlayer, Kind::Remove}};
  std::optional<PlayerCommand> command;
  for (const auto& [option, kind] : asked) {
    if (!parser.isSet(*option)) continue;
    if (command) {
      error = said(inCatalogue("CommandLine", "Give one change at a time."));
      return std::nullopt;
    }
    command = PlayerCommand{kind, kind == Kind::List ? QString() : parser.value(*option), {}};
  }
  if (!command || command->kind != Kind::Rename) return command;
  const QStringList rest = parser.positionalArguments();
  if (rest.size() != 1) {
    error = said(inCatalogue("CommandLine", "--rename-player OLD takes the NEW name after it."));
    return std::nullopt;
  }
  command->newName = rest[0];
  return command;
}

// The child's name --player gives, trimmed; the reason in error when it is refused.
QString playerName(const QString& given, QString& error) {
  const std::string name = trimmedName(given.toStdString());
  if (const std::optional<NameRefusal> refusal = whyNameIsRefused(name);
      refusal && refusal != NameRefusal::Empty) {
    error = said(inCatalogue("CommandLine", "--player NAME: %1."))
                .arg(QString::fromStdString(playerNameError(*refusal, name).what()));
  }
  return QString::fromStdString(name);
}

QString shown(const fs::path& path) { return QString::fromStdString(path.string()); }

QString ownFolderHelp(const MediaPlaces& places) {
  if (!places.ownFolder) {
    return paragraph(said(inCatalogue("CommandLine", "Your own pictures and sounds: none, as %1."))
                         .arg(QString::fromStdString(whyNoDataHome())),
                     2);
  }
  const fs::path bin = *places.ownFolder / "Bin";
  const QString images = shown(bin / "Image");
  return paragraph(said(inCatalogue("CommandLine",
                                    "Your own pictures and sounds, first. zorvik --pictures shows "
                                    "every picture with its caption and melody and puts yours in "
                                    "their place; so do, from a script, --set-picture, "
                                    "--set-caption, --set-melody and --reset. They keep your files "
                                    "in %1, which no package install or upgrade ever touches."))
                       .arg(shown(bin)),
                   2) +
         paragraph(said(inCatalogue("CommandLine",
                                    "A picture or caption file in Bin/Image, or a sound in "
                                    "Bin/Melody, put there by hand is used as well, instead of "
                                    "the pack's file of the same name, whatever the case of its "
                                    "letters. For example:")),
                   4) +
         QStringLiteral("      mkdir -p \"%1\"\n      cp photo.jpg \"%1/12.jpg\"\n").arg(images);
}

QString packHelp(const MediaPlaces& places) {
  const QString text =
      paragraph(said(inCatalogue("CommandLine",
                                 "Then the media pack: Bin in the folder the game starts in when "
                                 "it has one, otherwise the pack installed with the game.")),
                2);
  // Lines that name folders stay whole, however long, for a script to read.
  const QString indent(4, QLatin1Char(' '));
  if (places.pack) {
    return text + indent +
           said(inCatalogue("CommandLine", "In use: %1")).arg(shown(*places.pack / "Bin")) +
           QLatin1Char('\n');
  }
  QStringList searched;
  for (const fs::path& bin : places.packSearched) searched << shown(bin);
  return text + indent +
         said(inCatalogue("CommandLine", "None found in %1."))
             .arg(searched.join(said(inCatalogue("CommandLine", " nor ")))) +
         QLatin1Char('\n');
}

}  // namespace

CommandLine readCommandLine(const QStringList& arguments) {
  const Options options;
  QCommandLineParser parser;
  // Qt's own options start with a single dash: -platform, not -p -l -a ...
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.addOptions(options.all());
  parser.addOptions(qtOptions());
  CommandLine asked;
  if (!parser.parse(arguments)) {
    // Qt's own words for the rest, such as a missing value: no translator of
    // Qt's is loaded before the application exists.
    const QStringList unknown = parser.unknownOptionNames();
    asked.error =
        unknown.isEmpty()
            ? parser.errorText()
            : said(inCatalogue("CommandLine", "Unknown option '%1'.")).arg(unknown.first());
    return asked;
  }
  asked.ownMedia = ownMediaCommand(parser, options, asked.error);
  if (!asked.error.isEmpty()) return asked;
  asked.playerCommand = playerCommand(parser, options, asked.error);
  if (!asked.error.isEmpty()) return asked;
  if (asked.ownMedia && asked.playerCommand) {
    asked.error = said(inCatalogue("CommandLine", "Give one change at a time."));
    return asked;
  }
  // The arguments after --set-picture N, --set-caption N and --rename-player OLD are theirs.
  const bool takesArguments =
      asked.ownMedia ||
      (asked.playerCommand && asked.playerCommand->kind == PlayerCommand::Kind::Rename);
  // --export-class FOLDER FILE: its FILE is the one argument of its own.
  const QStringList positional = parser.positionalArguments();
  if (parser.isSet(options.exportClass) && positional.size() == 1 && !takesArguments) {
    asked.exportClassFolder = parser.value(options.exportClass);
    asked.exportClassFile = positional[0];
  } else if (parser.isSet(options.exportClass)) {
    asked.error = said(inCatalogue("CommandLine", "--export-class needs a FOLDER and a FILE."));
    return asked;
  } else if (!takesArguments && !positional.isEmpty()) {
    asked.error = said(inCatalogue("CommandLine", "Unexpected argument '%1'.")).arg(positional[0]);
    return asked;
  }
  asked.help = parser.isSet(options.help);
  asked.version = parser.isSet(options.version);
  asked.fullScreen = parser.isSet(options.fullScreen);
  asked.progress = parser.isSet(options.progress);
  asked.pictures = parser.isSet(options.pictures);
  asked.exportProgressFile = parser.value(options.exportProgress);
  asked.exportRecordFile = parser.value(options.exportRecord);
  asked.replaceCopy = parser.isSet(options.replace);
  asked.classFolder = parser.value(options.classView);
  if (parser.isSet(options.setClassFolder)) {
    asked.newClassFolder = parser.value(options.setClassFolder);
  }
  asked.player = playerName(parser.value(options.player), asked.error);
  if (!asked.error.isEmpty()) return asked;
  asked.practice = parser.isSet(options.practice);
  if (parser.isSet(options.language)) {
    const std::optional<AskedLanguage> language =
        askedLanguageOf(parser.value(options.language).toStdString());
    asked.language = language.value_or(AskedLanguage{});
    if (!language) {
      asked.error = said(inCatalogue("CommandLine", "Unknown language '%1': uk, ru, en or auto."))
                        .arg(parser.value(options.language));
    }
  }
  return asked;
}

QString helpText(const MediaPlaces& places) {
  const QString usage = said(inCatalogue("CommandLine", "Usage:"));
  const QString options = said(inCatalogue("CommandLine", "options"));
  const QString under(usage.size(), QLatin1Char(' '));
  return QStringLiteral(
             "%1 zorvik [%2]\n%3 zorvik --export-class FOLDER FILE\n"
             "%3 zorvik --rename-player OLD NEW\n")
             .arg(usage, options, under) +
         paragraph(said(inCatalogue("CommandLine",
                                    "%1: the multiplication table from 2 to 9, for children."))
                       .arg(QString::fromUtf8(ApplicationTitle)),
                   0) +
         QLatin1Char('\n') + said(inCatalogue("CommandLine", "Options:")) + QLatin1Char('\n') +
         optionList() +
         paragraph(said(inCatalogue("CommandLine",
                                    "The options every Qt program understands, such as -platform, "
                                    "work too.")),
                   2) +
         QLatin1Char('\n') + said(inCatalogue("CommandLine", "Children:")) + QLatin1Char('\n') +
         childrenHelp() + QLatin1Char('\n') + said(inCatalogue("CommandLine", "Keys:")) +
         QLatin1Char('\n') + keyList() + QLatin1Char('\n') +
         said(inCatalogue("CommandLine", "Pictures and sounds:")) + QLatin1Char('\n') +
         ownFolderHelp(places) + packHelp(places) + QLatin1Char('\n') +
         paragraph(
             said(inCatalogue("CommandLine", "The manual page zorvik(6) lists every file name.")),
             0);
}

QString versionText() {
  return QStringLiteral("zorvik %1\n").arg(QString::fromUtf8(build_settings::Version));
}

}  // namespace zorvik
