/*
 * Opens the settings anew for each caller; QSettings cannot be copied, so it is built in place.
 */
#include "settings/account_settings.h"

namespace zorvik {

QSettings accountSettings() {
  return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("zorvik"),
                   QStringLiteral("zorvik"));
}

}  // namespace zorvik
