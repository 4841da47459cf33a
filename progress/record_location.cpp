/*
 * Works out the path of the progress file from the environment passed in, without touching the
 * disk.
 */
#include "progress/record_location.h"

#include <cstdlib>

namespace zorvik {
namespace {

std::optional<std::filesystem::path> absolutePath(const std::optional<std::string>& value) {
  // Presence is tested before the dereference, and emptiness before the first character is read. A
  // relative value such as "data" counts as unset.
  if (!value || value->empty() || (*value)[0] != '/') return std::nullopt;
  return std::filesystem::path(*value);
}

}  // namespace

std::optional<std::string> processEnvironment(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  if (!value) return std::nullopt;
  // Copied, since a later change to the environment may invalidate the pointer from getenv.
  return std::string(value);
}

std::optional<std::filesystem::path> progressFilePath(const Environment& environment) {
  std::optional<std::filesystem::path> dataHome = absolutePath(environment("XDG_DATA_HOME"));
  if (!dataHome) {
    const std::optional<std::filesystem::path> home = absolutePath(environment("HOME"));
    if (!home) return std::nullopt;
    dataHome = *home / ".local" / "share";
  }
  return *dataHome / "zorvik" / "progress.sqlite";
}

}  // namespace zorvik
