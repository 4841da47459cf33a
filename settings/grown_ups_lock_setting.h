#pragma once

// Whether the grown-ups' windows ask a grown-up's product before they open:
// key "lock" in the group [grown-ups] of the account's settings file
// ($XDG_CONFIG_HOME/zorvik/zorvik.conf), or the machine's
// (/etc/xdg/zorvik/zorvik.conf). Off unless one of them says true.

#include <optional>
#include <string>

namespace zorvik {

bool grownUpsLockSetting();

// Writes the account's setting; the reason when it cannot be written, nothing
// when it was.
std::optional<std::string> setGrownUpsLockSetting(bool on);

}  // namespace zorvik
