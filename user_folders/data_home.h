#pragma once

// Where this user's own data lie: the game's record of answers and a parent's
// own pictures and sounds both live in a folder of the data home.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace zorvik {

// Reads an environment variable; nothing when it is not set.
using Environment = std::function<std::optional<std::string>(const std::string& name)>;

std::optional<std::string> processEnvironment(const std::string& name);

// $XDG_DATA_HOME, or $HOME/.local/share when XDG_DATA_HOME is unset, empty or
// not an absolute path; nothing when HOME is unset, empty or relative too,
// since then nothing says where the user's files are.
std::optional<std::filesystem::path> dataHome(const Environment& environment = processEnvironment);

// Why there is no data home, for a line that says what cannot be kept.
std::string whyNoDataHome();

}  // namespace zorvik
