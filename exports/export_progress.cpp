/*
 * Makes the whole CSV in memory from one record opened for reading, then sends it to standard
 * output or to a file. The short overload fills in the path from progressFilePath and the standard
 * streams. All that needs the record happens inside the one try block, so what follows it deals
 * only with the writing.
 */
#include "exports/export_progress.h"

#include <iostream>

#include "exports/progress_csv.h"
#include "exports/unknown_player.h"
#include "record/progress_record.h"
#include "record/record_location.h"
#include "user_folders/whole_file.h"

namespace zorvik {

int exportProgress(const std::string& file, const std::string& player) {
  return exportProgress(progressFilePath(), file, player, std::cout, std::cerr);
}

int exportProgress(const std::optional<std::filesystem::path>& recordFile, const std::string& file,
                   const std::string& player, std::ostream& standardOutput, std::ostream& errors) {
  const std::filesystem::path record = recordFile.value_or(std::filesystem::path());
  std::string csv;
  std::string unknownPlayer;
  try {
    const std::unique_ptr<ProgressRecord> read = ProgressRecord::openForReading(record, player);
    csv = progressCsv(read->facts(), read->reviews(), read->timeLimitMs());
    // Told under the record's spelling: "anna" is the child "Anna".
    unknownPlayer = unknownPlayerLine(*read, read->player());
  } catch (const std::exception& error) {
    errors << "zorvik: the progress record " << record.string()
           << " cannot be read: " << error.what() << std::endl;
    return 1;
  }
  if (file == "-") {
    standardOutput << csv;
    // The flush brings out a failure that buffering would hide from the test after it.
    standardOutput.flush();
    if (!standardOutput) return 1;
  } else if (const std::error_code failure = writeWholeFile(file, csv)) {
    errors << "zorvik: the progress cannot be written to " << file << ": " << failure.message()
           << std::endl;
    return 1;
  }
  // Held back until the CSV is written, so an export that fails does not print it.
  errors << unknownPlayer << std::flush;
  return 0;
}

}  // namespace zorvik
