/*
 * Joins a fixed folder and file name onto whatever dataHome finds in the given environment.
 */
#include "record/record_location.h"

namespace zorvik {

std::optional<std::filesystem::path> progressFilePath(const Environment& environment) {
  const std::optional<std::filesystem::path> home = dataHome(environment);
  if (!home) return std::nullopt;
  return *home / "zorvik" / "progress.sqlite";
}

}  // namespace zorvik
