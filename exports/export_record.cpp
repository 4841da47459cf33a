/*
 * Copies a record to a file or into a folder in a fixed order: open the record, get its id, settle
 * the target's final name, ask whether another record's copy lies there, and write last. The name
 * and the question both need the id, and a refusal or a failure on the way means saveCopy is not
 * called.
 */
#include "exports/export_record.h"

#include <iostream>
#include <system_error>

#include "exports/copy_file_name.h"
#include "exports/copy_target.h"
#include "exports/unknown_player.h"
#include "record/progress_record.h"
#include "record/record_location.h"

namespace zorvik {

int exportRecord(const std::string& file, const std::string& player, AnotherRecordsCopy onAnother) {
  return exportRecord(progressFilePath(), file, player, std::cerr, onAnother);
}

int exportRecord(const std::optional<std::filesystem::path>& recordFile, const std::string& file,
                 const std::string& player, std::ostream& errors, AnotherRecordsCopy onAnother) {
  const std::filesystem::path record = recordFile.value_or(std::filesystem::path());
  // Declared outside the try block and changed in it, so the errors name the file inside the
  // folder once that is settled.
  std::filesystem::path target = file;
  std::string unknownPlayer;
  try {
    const std::unique_ptr<ProgressRecord> read = ProgressRecord::openForReading(record, player);
    // Told and named under the record's spelling: "anna" is the child "Anna".
    unknownPlayer = unknownPlayerLine(*read, read->player());
    // Asked before the copy is made: a record from before ids gets its id
    // here, and the copy carries it.
    const std::optional<std::string> id = read->recordId();
    std::error_code notThere;
    // With the error code, a target that does not exist yet is simply no folder, not an exception.
    // The name is added before the check below, which must see the file and not the folder.
    if (std::filesystem::is_directory(target, notThere)) {
      target /= copyFileName(read->player(), id.value_or(""));
    }
    if (onAnother == AnotherRecordsCopy::Keep && holdsAnotherRecordsCopy(target, id)) {
      errors << "zorvik: " << target.string()
             << " holds a copy of another record and is left as it is; --replace writes over it"
             << std::endl;
      return 1;
    }
    read->saveCopy(target, player.empty() ? ProgressRecord::CopyOf::EveryPlayer
                                          : ProgressRecord::CopyOf::ThisPlayer);
  } catch (const std::system_error& error) {
    errors << "zorvik: the record cannot be copied to " << target.string() << ": "
           << error.code().message() << std::endl;
    return 1;
  } catch (const std::exception& error) {
    errors << "zorvik: the progress record " << record.string()
           << " cannot be read: " << error.what() << std::endl;
    return 1;
  }
  errors << unknownPlayer << std::flush;
  return 0;
}

}  // namespace zorvik
