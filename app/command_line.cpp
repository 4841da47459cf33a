/*
 * Turns the program's arguments into a CommandLine and builds the help and version texts; printing
 * and ending are left to the caller. One table of options feeds both the parser and the help, so
 * what is accepted and what is described stay in step. A refused command line comes back with a
 * message in its error field and the other answers not filled in, so that field has to be looked
 * at first. The help also reports the media folders it is handed, so it shows the places in use on
 * this machine.
 */
#include "app/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>

#include "app/application_title.h"
#include "build_settings.h"

namespace zorvik {
namespace {

namespace fs = std::filesystem;

// Each option is built once with its names, description and value name; readCommandLine later asks
// the parser about the same objects, so no name is spelled twice.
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
      QStringLiteral("Show what the child has learnt: every fact of the tables, how often it "
                     "was answered and how well, instead of the game.")};
  QCommandLineOption exportProgress{
      QStringLiteral("export-progress"),
      QStringLiteral("Write the record of answers as CSV, one line a fact, to FILE ('-' for "
                     "standard output) and end. Needs no display."),
      QStringLiteral("FILE")};
  QCommandLineOption exportRecord{
      QStringLiteral("export-record"),
      QStringLiteral("Write a copy of the record to FILE to take to a teacher, and end: the "
                     "whole record, or with --player only that child's answers."),
      QStringLiteral("FILE")};
  QCommandLineOption classView{
      QStringLiteral("class"),
      QStringLiteral("Show a teacher's class: every record in FOLDER and its subfolders, a "
                     "row a child. Only reads them."),
      QStringLiteral("FOLDER")};
  QCommandLineOption exportClass{
      QStringLiteral("export-class"),
      QStringLiteral("Write the class in FOLDER as CSV, one line a child and fact, to the "
                     "FILE that follows ('-' for standard output) and end."),
      QStringLiteral("FOLDER")};
  QCommandLineOption player{
      QStringLiteral("player"),
      QStringLiteral("Keep a record of its own for the child called NAME, for families who "
                     "share one account."),
      QStringLiteral("NAME")};

  // The order here is the order in the help. An option left out of this list is neither accepted
  // nor described.
  QList<QCommandLineOption> all() const {
    return {help,         version,   fullScreen,  progress, exportProgress,
            exportRecord, classView, exportClass, player};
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
    // The value name makes the parser take the next argument as the option's value. Without it,
    // "-style fusion" would leave "fusion" behind as a positional argument, and readCommandLine
    // would refuse it.
    options << QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("value"));
  }
  for (const char* name : {"reverse", "nograb", "dograb", "sync", "widgetcount"}) {
    options << QCommandLineOption(QString::fromLatin1(name));
  }
  for (QCommandLineOption& option : options) option.setFlags(QCommandLineOption::HiddenFromHelp);
  return options;
}

// A one-letter name gets one dash and a longer one two, with the value name last: "-h, --help" or
// "--player NAME".
QString optionNames(const QCommandLineOption& option) {
  QStringList names;
  for (const QString& name : option.names()) {
    names << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
  }
  QString shown = names.join(QStringLiteral(", "));
  if (!option.valueName().isEmpty()) shown += QStringLiteral(" ") + option.valueName();
  return shown;
}

// Each option's names in a column, its description beside them, wrapped.
QString optionList() {
  constexpr int DescriptionColumn = 26;
  constexpr int LineWidth = 79;
  QString text;
  // The list holds its own copies of the options, so the temporary Options may be gone before the
  // loop body runs.
  for (const QCommandLineOption& option : Options().all()) {
    QString line = QStringLiteral("  ") + optionNames(option);
    for (const QString& word : option.description().split(QLatin1Char(' '))) {
      // True only while the line holds just the names, so the first word of a description stays
      // beside them and is not wrapped.
      const bool startsDescription = line.size() < DescriptionColumn;
      // The 1 is the space before the word: after 72 characters a word of 6 letters ends exactly
      // at 79 and stays, while one of 7 goes to the next line.
      if (!startsDescription && line.size() + 1 + word.size() > LineWidth) {
        text += line + QLatin1Char('\n');
        line.clear();
      }
      // Pads both a line that holds only names and one just emptied by wrapping, so continued text
      // starts in the same column. Names that reach the column get a single space instead.
      if (line.size() < DescriptionColumn) {
        line = line.leftJustified(DescriptionColumn);
      } else {
        line += QLatin1Char(' ');
      }
      line += word;
    }
    text += line + QLatin1Char('\n');
  }
  return text;
}

QString shown(const fs::path& path) { return QString::fromStdString(path.string()); }

QString ownFolderHelp(const MediaPlaces& places) {
  if (!places.ownFolder) {
    return QStringLiteral(
        "  Your own pictures and sounds: none, as neither XDG_DATA_HOME nor HOME is set.\n");
  }
  const fs::path bin = *places.ownFolder / "Bin";
  // Both paths go in through one arg call, which fills %2 in both its places and does not look for
  // markers inside the inserted paths. Two chained calls would replace a "%2" that happened to be
  // part of a folder's name.
  return QStringLiteral(
             "  Your own pictures and sounds, first: %1\n"
             "    A picture or caption file in Bin/Image, or a sound in Bin/Melody, is used\n"
             "    instead of the pack's file of the same name, whatever the case of its\n"
             "    letters. For example:\n"
             "      mkdir -p \"%2\"\n"
             "      cp photo.jpg \"%2/12.jpg\"\n"
             "    No package install or upgrade ever touches this folder.\n")
      .arg(shown(bin), shown(bin / "Image"));
}

QString packHelp(const MediaPlaces& places) {
  QString text = QStringLiteral(
      "  Then the media pack: Bin in the folder the game starts in when it has one,\n"
      "  otherwise the pack installed with the game.\n");
  if (places.pack)
    return text + QStringLiteral("    In use: %1\n").arg(shown(*places.pack / "Bin"));
  // Two searched folders read as "None found in A nor B."
  QStringList searched;
  for (const fs::path& bin : places.packSearched) searched << shown(bin);
  return text +
         QStringLiteral("    None found in %1.\n").arg(searched.join(QStringLiteral(" nor ")));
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
  // parse only reports a failure, where process would print the message and end the program by
  // itself.
  if (!parser.parse(arguments)) {
    asked.error = parser.errorText();
    return asked;
  }
  // --export-class FOLDER FILE: its FILE is the one argument of its own.
  const QStringList positional = parser.positionalArguments();
  // In "--export-class Maths out.csv" the parser takes Maths as the option's value and leaves
  // out.csv as the one positional argument. With a single argument, that one becomes the folder
  // and no file remains, so the next branch reports it; two files are refused there too.
  if (parser.isSet(options.exportClass) && positional.size() == 1) {
    asked.exportClassFolder = parser.value(options.exportClass);
    asked.exportClassFile = positional[0];
  } else if (parser.isSet(options.exportClass)) {
    asked.error = QStringLiteral("--export-class needs a FOLDER and a FILE.");
    return asked;
  } else if (!positional.isEmpty()) {
    asked.error = QStringLiteral("Unexpected argument '%1'.").arg(positional[0]);
    return asked;
  }
  // The options are copied independently, so several may be set at once and the caller decides
  // which one wins. An option with a value that was not given yields an empty string, and one
  // given twice yields its last value.
  asked.help = parser.isSet(options.help);
  asked.version = parser.isSet(options.version);
  asked.fullScreen = parser.isSet(options.fullScreen);
  asked.progress = parser.isSet(options.progress);
  asked.exportProgressFile = parser.value(options.exportProgress);
  asked.exportRecordFile = parser.value(options.exportRecord);
  asked.classFolder = parser.value(options.classView);
  asked.player = parser.value(options.player);
  return asked;
}

QString helpText(const MediaPlaces& places) {
  // arg applies to this first literal alone, before the rest is joined on, so a percent sign in a
  // media path further down is left as it is.
  return QStringLiteral(
             "Usage: zorvik [options]\n"
             "       zorvik --export-class FOLDER FILE\n"
             "%1: the multiplication table from 2 to 9, for children.\n"
             "\n"
             "Options:\n")
             .arg(QString::fromUtf8(ApplicationTitle)) +
         optionList() +
         QStringLiteral(
             "  The options every Qt program understands, such as -platform, work too.\n") +
         QStringLiteral("\nPictures and sounds:\n") + ownFolderHelp(places) + packHelp(places) +
         QStringLiteral("\nThe manual page zorvik(6) lists every file name.\n");
}

QString versionText() {
  return QStringLiteral("zorvik %1\n").arg(QString::fromUtf8(build_settings::Version));
}

}  // namespace zorvik
