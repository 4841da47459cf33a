/*
 * Reads the id the target file holds; an absent recordId differs from every id found there.
 */
#include "exports/copy_target.h"

#include "record/record_id.h"

namespace zorvik {

bool holdsAnotherRecordsCopy(const std::filesystem::path& file,
                             const std::optional<std::string>& recordId) {
  const std::optional<std::string> held = recordIdInFile(file);
  return held && held != recordId;
}

}  // namespace zorvik
