#include "settings/grown_ups_lock_setting.h"

#include <QString>

#include "settings/account_settings.h"
#include "text/reader_language.h"

namespace zorvik {
namespace {

const QString LockKey = QStringLiteral("grown-ups/lock");

}  // namespace

bool grownUpsLockSetting() { return accountSettings().value(LockKey, false).toBool(); }

std::optional<std::string> setGrownUpsLockSetting(bool on) {
  QSettings settings = accountSettings();
  settings.setValue(LockKey, on);
  settings.sync();
  if (settings.status() != QSettings::NoError) {
    return readerText(inCatalogue("Settings", "the setting cannot be written to %1"),
                      {settings.fileName().toStdString()});
  }
  return std::nullopt;
}

}  // namespace zorvik
