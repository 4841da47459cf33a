#pragma once

#include <filesystem>
#include <optional>

#include "user_folders/data_home.h"

namespace zorvik {

// progress.sqlite in the game's folder of the data home; nothing when there is
// no data home.
std::optional<std::filesystem::path> progressFilePath(
    const Environment& environment = processEnvironment);

}  // namespace zorvik
