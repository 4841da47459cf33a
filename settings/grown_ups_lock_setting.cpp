/*
 * Reads and writes one yes-or-no value through the shared account settings; no copy is held here,
 * so each read asks the settings anew.
 */
#include "settings/grown_ups_lock_setting.h"

#include <QString>

#include "settings/account_settings.h"

namespace zorvik {
namespace {

const QString LockKey = QStringLiteral("grown-ups/lock");

}  // namespace

bool grownUpsLockSetting() { return accountSettings().value(LockKey, false).toBool(); }

std::optional<std::string> setGrownUpsLockSetting(bool on) {
  return writeAccountSetting(LockKey, on);
}

}  // namespace zorvik
