#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

namespace zorvik {

// What a copy does to a FILE that holds a copy of another record.
enum class AnotherRecordsCopy { Keep, Replace };

// What `zorvik --export-record FILE [--player NAME] [--replace]` does: writes a
// consistent copy of the record to FILE, for a teacher's class folder: the
// whole record, or with a player's name only that child's answers. A FILE that
// is a folder gets the copy under copyFileName's name in it. A FILE that holds
// a copy of another record is kept as it is unless `onAnother` says Replace.
// Needs no display.
// Returns the program's exit status: 0 when written, 1 with one line on stderr
// that says whether the record cannot be read, FILE holds another record's
// copy or cannot be written, and why. A player's name the record holds no
// answers for is copied as a player who has not played yet, and one line on
// stderr names the players it holds.
int exportRecord(const std::string& file, const std::string& player, AnotherRecordsCopy onAnother);

// The same from the record in `recordFile` (nothing: there is no folder for
// one, and the copy is an empty record).
int exportRecord(const std::optional<std::filesystem::path>& recordFile, const std::string& file,
                 const std::string& player, std::ostream& errors,
                 AnotherRecordsCopy onAnother = AnotherRecordsCopy::Keep);

}  // namespace zorvik
