/*
 * Takes the program from its command line to its exit status. Requests that need no window, such
 * as help, exports and changes to the record, are tested one after another and return at once, so
 * when several are given the first test that matches wins. After them the application is made, and
 * either the class view, a parent's window or the game runs. The reader's language is set before
 * the line is parsed and again once it is known, because messages are worded through it.
 */
#include <QApplication>
#include <QString>
#include <QStringList>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "board_view/desktop_game.h"
#include "exports/export_class.h"
#include "exports/export_progress.h"
#include "exports/export_record.h"
#include "media_folder/media_places.h"
#include "pictures_view/pictures_window.h"
#include "player_picker/view_language.h"
#include "program/class_window_entry.h"
#include "program/command_line.h"
#include "program/display_start.h"
#include "program/player_choice_entry.h"
#include "program/player_command.h"
#include "program/progress_window_entry.h"
#include "program/system_reasons.h"
#include "progress_view/grown_up_gate.h"
#include "settings/class_folder_setting.h"
#include "sound_player/sound_module_player.h"
#include "text/filled_text.h"
#include "text/language_rule.h"
#include "text/reader_language.h"
#include "translations/catalogues.h"
#include "translations/qt_own_texts.h"

namespace {

// Built from argv by hand, since Qt's own list of arguments needs an application object and none
// exists yet.
QStringList argumentsOf(int argc, char* argv[]) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  return arguments;
}

}  // namespace

// The command line is read before the application exists: --help and
// --version need no display, and an unknown option ends the program at once.
int main(int argc, char* argv[]) {
  using namespace zorvik;
  // Stands first in main so that it outlives the code below that looks up texts: useCatalogues is
  // given its address.
  const QtCatalogues catalogues;
  useCatalogues(&catalogues);
  // A line that cannot be read is told in the desktop's language; once read,
  // in the one it asks for.
  const TextForm console = consoleTextForm(environmentVariable);
  setReaderLanguage(readersLanguage({}, environmentVariable), console);
  const CommandLine asked = readCommandLine(argumentsOf(argc, argv));
  const Language readers = readersLanguage(asked.language, environmentVariable);
  setReaderLanguage(readers, console);
  sayTheSystemsReasonsIn(readers);
  if (!asked.error.isEmpty()) {
    std::cerr << "zorvik: " << asked.error.toStdString() << ' '
              << readerText(inCatalogue("CommandLine", "See zorvik --help.")) << '\n';
    // Status 2 marks a line that could not be read, apart from the 1 returned below for a refused
    // class folder.
    return 2;
  }
  const MediaPlaces places = findMediaPlaces(searchOfThisProgram());
  if (asked.help) {
    std::cout << helpText(places).toStdString();
    return 0;
  }
  if (asked.version) {
    std::cout << versionText().toStdString();
    return 0;
  }

  if (asked.ownMedia) return runOwnMediaCommand(*asked.ownMedia, places, std::cout, std::cerr);
  if (asked.playerCommand) {
    return runPlayerCommand(*asked.playerCommand, readers, std::cout, std::cerr);
  }

  const std::string player = asked.player.toStdString();
  if (!asked.exportProgressFile.isEmpty()) {
    return exportProgress(asked.exportProgressFile.toStdString(), player);
  }
  if (!asked.exportRecordFile.isEmpty()) {
    return exportRecord(asked.exportRecordFile.toStdString(), player,
                        asked.replaceCopy ? AnotherRecordsCopy::Replace : AnotherRecordsCopy::Keep);
  }
  // The optional tells "not asked" from "asked for none": an empty name still enters this branch,
  // is stored and answered with "No class folder", while nothing at all falls through to the next
  // test.
  if (asked.newClassFolder) {
    if (const auto refused = setClassFolderSetting(asked.newClassFolder->toStdString())) {
      std::cerr << "zorvik: " << *refused << '\n';
      return 1;
    }
    std::cout << (asked.newClassFolder->isEmpty()
                      ? readerText(inCatalogue(
                            "CommandLine",
                            "No class folder: the game makes no copies for the teacher."))
                      : filled(readerText(inCatalogue("CommandLine",
                                                      "Each child's record is copied to %1")),
                               {asked.newClassFolder->toStdString()}))
              << '\n';
    return 0;
  }
  if (!asked.exportClassFolder.isEmpty()) {
    return exportClass(asked.exportClassFolder.toStdString(), asked.exportClassFile.toStdString(),
                       std::cout, std::cerr);
  }

  // Held until main returns: the windows below are made later and so destroyed earlier, as Qt
  // requires of widgets.
  const auto application = startOnDisplay(argc, argv);
  // The windows speak Unicode whatever the console takes, and the
  // application has set the locale afresh.
  setReaderLanguage(readers);
  sayTheSystemsReasonsIn(readers);
  if (!asked.classFolder.isEmpty()) {
    useQtsOwnTexts(readers);
    return runClassView(asked.classFolder.toStdString(), readers);
  }
  if (asked.pictures || asked.progress) {
    useQtsOwnTexts(readers);
    SoundModulePlayer sound(soundModuleBesideProgram());
    // Declared after sound, which its constructor takes, so that the window is destroyed first. It
    // stays empty until showPictures first runs; later calls raise the same window.
    std::unique_ptr<PicturesWindow> pictures;
    // Opened from the parent's window, it speaks that window's language.
    const auto showPictures = [&] {
      if (!pictures) pictures = std::make_unique<PicturesWindow>(places, sound, readers);
      pictures->show();
      pictures->raise();
      pictures->activateWindow();
    };
    // With both options set the record's window wins. It asks the grown-ups' question itself, so
    // the gate below covers only the pictures opened directly.
    if (asked.progress) return runProgressView(player, readers, places, showPictures);
    if (!grownUpMayOpen(readers)) return 0;
    showPictures();
    return application->exec();
  }
  // A missing pack is only reported; the game still starts.
  if (!places.pack) std::cerr << missingPackMessage(places) << '\n';
  std::string playing = player;
  if (asked.player.isEmpty()) {
    const std::optional<std::string> picked = whoIsPlaying(places, readers);
    // Only nothing ends the program here. An empty name is a valid answer, the default player, and
    // goes on to the game.
    if (!picked) return 0;
    playing = *picked;
  }
  DesktopGame game(places, playing);
  game.start(asked.fullScreen, asked.practice, boardLanguage(asked.language, environmentVariable));
  return application->exec();
}
