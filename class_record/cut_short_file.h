#pragma once

#include <filesystem>

namespace zorvik {

// True when the file begins as an SQLite database does but is shorter than the
// pages its header counts: a copy still being written, or one cut short. A
// file whose header cannot tell, or that is no database at all, is not.
bool isCutShort(const std::filesystem::path& file);

}  // namespace zorvik
