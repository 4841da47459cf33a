#include "settings/grown_ups_lock_setting.h"

#include <QString>

#include "settings/account_settings.h"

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
    return "the setting cannot be written to " + settings.fileName().toStdString();
  }
  return std::nullopt;
}

}  // namespace zorvik
