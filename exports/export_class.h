#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>

namespace zorvik {

// What `zorvik --export-class FOLDER FILE` does: reads the class folder
// strictly read-only and writes its CSV to FILE, or to standard output for
// "-". Every file that cannot be read is named on `errors` with the reason.
// FILE is replaced whole or not at all. Needs no display. Returns the
// program's exit status: 0 when at least one record was read and the CSV
// written, 1 otherwise.
int exportClass(const std::filesystem::path& folder, const std::string& file,
                std::ostream& standardOutput, std::ostream& errors);

}  // namespace zorvik
