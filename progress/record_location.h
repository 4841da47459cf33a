#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace zorvik {

// Reads an environment variable; nothing when it is not set.
using Environment = std::function<std::optional<std::string>(const std::string& name)>;

std::optional<std::string> processEnvironment(const std::string& name);

// $XDG_DATA_HOME/zorvik/progress.sqlite, with XDG_DATA_HOME ~/.local/share
// when it is unset, empty or not an absolute path; nothing when not even HOME
// says where the user's files are.
std::optional<std::filesystem::path> progressFilePath(
    const Environment& environment = processEnvironment);

}  // namespace zorvik
