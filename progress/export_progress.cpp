/*
 * Writes one player's facts as CSV to a file or standard output. The short overload supplies the
 * usual record location and streams; the long one does the work with whatever it is given.
 */
#include "progress/export_progress.h"

#include <iostream>

#include "progress/progress_csv.h"
#include "progress/progress_record.h"
#include "progress/record_location.h"
#include "progress/whole_file.h"

namespace zorvik {

int exportProgress(const std::string& file, const std::string& player) {
  return exportProgress(progressFilePath(), file, player, std::cout, std::cerr);
}

int exportProgress(const std::optional<std::filesystem::path>& recordFile, const std::string& file,
                   const std::string& player, std::ostream& standardOutput, std::ostream& errors) {
  // These stand in when there is no record location, so the export still succeeds.
  std::vector<FactSummary> facts = unaskedFacts();
  if (recordFile) {
    try {
      // The opened record lasts only for this statement; facts keeps its own values.
      facts = ProgressRecord::openForReading(*recordFile, player)->facts();
    } catch (const std::exception& error) {
      errors << "zorvik: the progress record " << recordFile->string()
             << " cannot be read: " << error.what() << std::endl;
      return 1;
    }
  }
  const std::string csv = progressCsv(facts);
  if (file == "-") {
    standardOutput << csv;
    // Flushed before the test, so that a failed write, as on a full disk, shows in the status.
    standardOutput.flush();
    return standardOutput ? 0 : 1;
  }
  if (const std::error_code failure = writeWholeFile(file, csv)) {
    errors << "zorvik: the progress cannot be written to " << file << ": " << failure.message()
           << std::endl;
    return 1;
  }
  return 0;
}

}  // namespace zorvik
