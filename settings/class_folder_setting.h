#pragma once

// Where this machine puts each child's copy for the teacher: a folder the
// school's shared drive is mounted on. It is a setting in the Qt settings
// file of the account ($XDG_CONFIG_HOME/zorvik/zorvik.conf) or of the machine
// (/etc/xdg/zorvik/zorvik.conf), key "folder" in the group [class]; the
// account's own wins, even when it is empty.

#include <filesystem>
#include <optional>
#include <string>

namespace zorvik {

// The folder set, or nothing when none is.
std::optional<std::filesystem::path> classFolderSetting();

// Writes the account's setting; "" clears it. A relative path, or one that is
// not a folder, is refused and nothing changes: the reason is returned, and
// nothing when the setting was written.
std::optional<std::string> setClassFolderSetting(const std::string& folder);

}  // namespace zorvik
