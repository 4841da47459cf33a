#include "exports/export_record.h"

#include <iostream>
#include <system_error>

#include "exports/unknown_player.h"
#include "record/progress_record.h"
#include "record/record_location.h"

namespace zorvik {

int exportRecord(const std::string& file, const std::string& player) {
  return exportRecord(progressFilePath(), file, player, std::cerr);
}

int exportRecord(const std::optional<std::filesystem::path>& recordFile, const std::string& file,
                 const std::string& player, std::ostream& errors) {
  const std::filesystem::path record = recordFile.value_or(std::filesystem::path());
  std::string unknownPlayer;
  try {
    const std::unique_ptr<ProgressRecord> read = ProgressRecord::openForReading(record, player);
    unknownPlayer = unknownPlayerLine(*read, player);
    read->saveCopy(file, player.empty() ? ProgressRecord::CopyOf::EveryPlayer
                                        : ProgressRecord::CopyOf::ThisPlayer);
  } catch (const std::system_error& error) {
    errors << "zorvik: the record cannot be copied to " << file << ": " << error.code().message()
           << std::endl;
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
