#pragma once

// Where the grown-ups' save dialogs open: the folder they last saved into,
// kept in the account's settings file beside the class folder (key
// "save_folder" in the group [dialogs]); before the first save, or once that
// folder is gone (a stick taken out), the user's documents folder, and the
// home folder when there is none. Never the game's own folder.

#include <QString>

namespace zorvik {

QString saveDialogFolder();

// Keeps the folder of `savedFile` for the next dialog.
void rememberSaveDialogFolder(const QString& savedFile);

}  // namespace zorvik
