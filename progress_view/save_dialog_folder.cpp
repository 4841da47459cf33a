/*
 * Picks the folder a save dialog starts in, from a remembered setting checked against the disk on
 * each call, and stores the folder of a saved file for the next one.
 */
#include "progress_view/save_dialog_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "settings/account_settings.h"

namespace zorvik {
namespace {

const QString SaveFolderKey = QStringLiteral("dialogs/save_folder");

}  // namespace

QString saveDialogFolder() {
  const QString remembered = accountSettings().value(SaveFolderKey).toString();
  // A missing folder is passed over but its setting stays, so it is used again once it is back.
  if (!remembered.isEmpty() && QFileInfo(remembered).isDir()) return remembered;
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
  return QDir::homePath();
}

void rememberSaveDialogFolder(const QString& savedFile) {
  accountSettings().setValue(SaveFolderKey, QFileInfo(savedFile).absolutePath());
}

}  // namespace zorvik
