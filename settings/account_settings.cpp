/*
 * Opens the account's settings on demand and writes single values to them, turning a failed write
 * into a sentence for the reader.
 */
#include "settings/account_settings.h"

#include "text/reader_language.h"

namespace zorvik {

QSettings accountSettings() {
  return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("zorvik"),
                   QStringLiteral("zorvik"));
}

std::optional<std::string> writeAccountSetting(const QString& key, const QVariant& value) {
  QSettings settings = accountSettings();
  settings.setValue(key, value);
  // setValue() alone changes only memory; sync() writes the file now, so status() can tell of a
  // failure.
  settings.sync();
  if (settings.status() != QSettings::NoError) {
    return readerText(inCatalogue("Settings", "the setting cannot be written to %1"),
                      {settings.fileName().toStdString()});
  }
  return std::nullopt;
}

}  // namespace zorvik
