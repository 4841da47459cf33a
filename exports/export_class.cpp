/*
 * Reads a class folder, names the files it could not read, then writes the CSV of the rest. Unread
 * files alone do not fail the export: with nine files read and one not, the one is named and the
 * exit status is still that of the writing.
 */
#include "exports/export_class.h"

#include <ostream>

#include "class_record/class_record.h"
#include "exports/class_csv.h"
#include "text/reader_language.h"
#include "user_folders/whole_file.h"

namespace zorvik {

int exportClass(const std::filesystem::path& folder, const std::string& file,
                std::ostream& standardOutput, std::ostream& errors) {
  ClassRecord record;
  try {
    record = readClass(folder);
  } catch (const std::filesystem::filesystem_error& error) {
    errors << "zorvik: "
           << readerText(inCatalogue("Exports", "the class folder %1 cannot be read: %2"),
                         {folder.string(), error.code().message()})
           << std::endl;
    return 1;
  }
  for (const UnreadFile& unread : record.unread) {
    errors << "zorvik: "
           << readerText(inCatalogue("Exports", "%1 cannot be read: %2"),
                         {unread.file.string(), unread.reason})
           << std::endl;
  }
  // Counts records, not children: a folder whose one record has no answers passes and gives a CSV
  // of the header alone.
  if (record.recordsRead == 0) {
    errors << "zorvik: "
           << readerText(inCatalogue("Exports", "no progress record could be read in %1"),
                         {folder.string()})
           << std::endl;
    return 1;
  }
  const std::string csv = classCsv(record.children);
  if (file == "-") {
    standardOutput << csv;
    // Flushed before the stream is tested, so that a write failing only when the buffer empties
    // still gives status 1.
    standardOutput.flush();
    return standardOutput ? 0 : 1;
  }
  if (const std::error_code failure = writeWholeFile(file, csv)) {
    errors << "zorvik: "
           << readerText(inCatalogue("Exports", "the class cannot be written to %1: %2"),
                         {file, failure.message()})
           << std::endl;
    return 1;
  }
  return 0;
}

}  // namespace zorvik
