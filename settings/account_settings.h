#pragma once

// The game's one settings file of this account, $XDG_CONFIG_HOME/zorvik/zorvik.conf
// (~/.config/zorvik/zorvik.conf), read over the machine's
// /etc/xdg/zorvik/zorvik.conf: what the account sets wins.

#include <QSettings>

namespace zorvik {

QSettings accountSettings();

}  // namespace zorvik
