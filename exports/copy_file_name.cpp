#include "exports/copy_file_name.h"

namespace zorvik {

std::string copyFileName(const std::string& player, const std::string& recordId) {
  std::string name = safeFileNamePart(player);
  if (name.empty()) name = "progress";
  // The id is read from the record's file, which could have been edited.
  const std::string id = safeFileNamePart(recordId);
  if (!id.empty()) name += "-" + id;
  return name + ".sqlite";
}

}  // namespace zorvik
