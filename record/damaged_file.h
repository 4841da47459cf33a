#pragma once

#include <filesystem>
#include <string>

namespace zorvik {

// Moves a record that cannot be read aside under a new name beside it, with
// its WAL and shared-memory files, and gives the line that says where it went.
// It is never deleted: it may hold months of a child's work.
std::string moveDamagedAside(const std::filesystem::path& file, const std::string& reason);

}  // namespace zorvik
