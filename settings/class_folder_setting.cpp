/*
 * Keeps one folder path under a single key, opening the settings afresh for each read or write, so
 * no value is cached here.
 */
#include "settings/class_folder_setting.h"

#include <QString>

#include "settings/account_settings.h"

namespace zorvik {
namespace {

const QString ClassFolderKey = QStringLiteral("class/folder");

}  // namespace

std::optional<std::filesystem::path> classFolderSetting() {
  const QString folder = accountSettings().value(ClassFolderKey).toString();
  if (folder.isEmpty()) return std::nullopt;
  return std::filesystem::path(folder.toStdString());
}

std::optional<std::string> setClassFolderSetting(const std::string& folder) {
  if (!folder.empty()) {
    const std::filesystem::path path(folder);
    if (path.is_relative()) {
      return "the class folder must be given by its whole path, from /: " + folder;
    }
    // The error code keeps a path that cannot be examined from throwing; it is refused like a
    // plain file.
    std::error_code missing;
    if (!std::filesystem::is_directory(path, missing)) return folder + " is not a folder";
  }
  QSettings settings = accountSettings();
  // Clearing stores an empty value instead of removing the key, so the machine's folder does not
  // show through.
  settings.setValue(ClassFolderKey, QString::fromStdString(folder));
  // Writes now, so that the status below tells of a failed write.
  settings.sync();
  if (settings.status() != QSettings::NoError) {
    return "the setting cannot be written to " + settings.fileName().toStdString();
  }
  return std::nullopt;
}

}  // namespace zorvik
