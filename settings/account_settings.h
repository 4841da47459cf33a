#pragma once

// The game's one settings file of this account, $XDG_CONFIG_HOME/zorvik/zorvik.conf
// (~/.config/zorvik/zorvik.conf), read over the machine's
// /etc/xdg/zorvik/zorvik.conf: what the account sets wins.

#include <QSettings>
#include <QString>
#include <QVariant>
#include <optional>
#include <string>

namespace zorvik {

QSettings accountSettings();

// Writes one value into the account's file; why it could not be written, in
// the reader's language, or nothing when it was.
std::optional<std::string> writeAccountSetting(const QString& key, const QVariant& value);

}  // namespace zorvik
