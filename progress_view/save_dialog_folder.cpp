#include "progress_view/save_dialog_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace zorvik {
namespace {

const QString SaveFolderKey = QStringLiteral("dialogs/save_folder");

QSettings dialogSettings() {
  return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("zorvik"),
                   QStringLiteral("zorvik"));
}

}  // namespace

QString saveDialogFolder() {
  const QString remembered = dialogSettings().value(SaveFolderKey).toString();
  if (!remembered.isEmpty() && QFileInfo(remembered).isDir()) return remembered;
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
  return QDir::homePath();
}

void rememberSaveDialogFolder(const QString& savedFile) {
  dialogSettings().setValue(SaveFolderKey, QFileInfo(savedFile).absolutePath());
}

}  // namespace zorvik
