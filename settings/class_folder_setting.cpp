/*
 * Reads and writes the class folder through the account's settings, checking a new folder before
 * it is stored.
 */
#include "settings/class_folder_setting.h"

#include <QString>

#include "settings/account_settings.h"
#include "text/reader_language.h"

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
  // Empty text skips both checks and is stored as an empty value, not removed;
  // classFolderSetting() then reads it as none.
  if (!folder.empty()) {
    const std::filesystem::path path(folder);
    if (path.is_relative()) {
      return readerText(
          inCatalogue("Settings", "the class folder must be given by its whole path, from /: %1"),
          {folder});
    }
    // With an error code passed in, a folder that cannot be looked at gives false, not an
    // exception, and is refused.
    std::error_code missing;
    if (!std::filesystem::is_directory(path, missing)) {
      return readerText(inCatalogue("Settings", "%1 is not a folder"), {folder});
    }
  }
  return writeAccountSetting(ClassFolderKey, QString::fromStdString(folder));
}

}  // namespace zorvik
