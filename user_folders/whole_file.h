#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

namespace zorvik {

// Writes `contents` to `file` whole or not at all: they go to a new file
// beside it, which is put on disk and then renamed over `file`. Gives the
// system's reason when that fails, and then `file` is exactly as it was and
// the new file is gone; nothing when written. The file has the mode a new
// file of the user's has: 0666 less the umask, so 0644 under the usual 022 and
// 0600 for a user who keeps their files to themselves with 077.
std::error_code writeWholeFile(const std::filesystem::path& file, std::string_view contents);

}  // namespace zorvik
