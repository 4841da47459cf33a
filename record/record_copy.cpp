#include "record/record_copy.h"

#include <memory>
#include <system_error>

#include "record/record_queries.h"
#include "record/schema.h"
#include "user_folders/whole_file.h"

namespace zorvik {

void writeRecordCopy(SqliteDatabase* source, const std::filesystem::path& file,
                     const std::optional<std::string>& onlyPlayer) {
  const std::unique_ptr<SqliteDatabase> copy = SqliteDatabase::inMemory({});
  if (source) source->copyInto(*copy);
  // The copy is of the schema this build writes, whatever the record's age,
  // so every table that names a player is there to be cleared of the others.
  bringSchemaUpToDate(*copy);
  if (onlyPlayer) {
    for (const char* sql :
         {record_queries::KeepOnlyPlayersAnswers, record_queries::KeepOnlyPlayersTotals,
          record_queries::KeepOnlyPlayersReviews, record_queries::KeepOnlyPlayersSettings,
          record_queries::KeepOnlyPlayersChild}) {
      SqliteStatement statement(*copy, sql);
      statement.bind(1, *onlyPlayer);
      statement.step();
    }
  }
  // Nothing of the other players' answers is left in free pages.
  copy->execute("VACUUM");
  if (const std::error_code failure = writeWholeFile(file, copy->bytes())) {
    throw std::system_error(failure, file.string());
  }
}

}  // namespace zorvik
