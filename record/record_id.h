#pragma once

// The id a copy of a record carries: the same for every copy of one record,
// another for a copy of another, from another machine or account.

#include <filesystem>
#include <optional>
#include <string>

namespace zorvik {

// Read without changing a byte of the file or leaving anything beside it.
// Nothing for a file that is missing or empty, holds no record, or holds one
// from before records kept an id.
std::optional<std::string> recordIdInFile(const std::filesystem::path& file);

}  // namespace zorvik
