#pragma once

// The game's command line: what a player may ask for, read in one place with
// Qt's parser, and the help that lists it. Reading it needs no display, so
// --help and --version answer on a console; only what opens the window needs
// one. A new option is a field here, an entry in the list of options and one
// line where the parsed line is read.

#include <QString>
#include <QStringList>
#include <optional>

#include "media_folder/media_places.h"
#include "program/own_media_command.h"
#include "program/player_command.h"
#include "text/text_table.h"

namespace zorvik {

struct CommandLine {
  bool help = false;
  bool version = false;
  // The classroom view from the start.
  bool fullScreen = false;
  // The parent's window on the record of answers instead of the game.
  bool progress = false;
  // The parent's window on their own pictures, captions and melodies instead of the game.
  bool pictures = false;
  // A change to the parent's own pictures, captions or melodies; nothing when not asked.
  std::optional<OwnMediaCommand> ownMedia;
  // A change to the record's children, or their list; nothing when not asked.
  std::optional<PlayerCommand> playerCommand;
  // Where to write the record as CSV ("-": standard output); empty when not asked.
  QString exportProgressFile;
  // Where to write a copy of the record to take along; empty when not asked.
  QString exportRecordFile;
  // Whether that copy may go over a copy of another record.
  bool replaceCopy = false;
  // A teacher's class folder to show, or to write as CSV to exportClassFile.
  QString classFolder;
  QString exportClassFolder;
  QString exportClassFile;
  // The class folder this account's copies go to ("": none); nothing when not asked.
  std::optional<QString> newClassFolder;
  // Practice rounds from the child's record instead of the tables.
  bool practice = false;
  // The language the game starts in; nothing: Ukrainian, until the menu chooses.
  std::optional<Language> language;
  // Whose record the game writes and the parent's window shows, trimmed;
  // empty: the default one.
  QString player;
  // Why the line could not be read, as one sentence; empty when it could.
  QString error;
};

// The arguments as the program got them, its own name first.
CommandLine readCommandLine(const QStringList& arguments);

// The usage, every option, and where the pictures and sounds come from.
QString helpText(const MediaPlaces& places);
QString versionText();

}  // namespace zorvik
