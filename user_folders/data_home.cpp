/*
 * Finds the user's data folder from variables read through a callable, so a caller can supply an
 * environment other than the process's own.
 */
#include "user_folders/data_home.h"

#include <cstdlib>

#include "text/reader_language.h"

namespace zorvik {
namespace {

std::optional<std::filesystem::path> absolutePath(const std::optional<std::string>& value) {
  // The order matters: the first character is read only once the value is known to exist and not
  // be empty.
  if (!value || value->empty() || (*value)[0] != '/') return std::nullopt;
  return std::filesystem::path(*value);
}

}  // namespace

std::optional<std::string> processEnvironment(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  if (!value) return std::nullopt;
  return std::string(value);
}

std::optional<std::filesystem::path> dataHome(const Environment& environment) {
  if (const auto xdg = absolutePath(environment("XDG_DATA_HOME"))) return xdg;
  // Only HOME gets the suffix: /home/user becomes /home/user/.local/share, while XDG_DATA_HOME is
  // used as it stands.
  if (const auto home = absolutePath(environment("HOME"))) return *home / ".local" / "share";
  return std::nullopt;
}

std::string whyNoDataHome() {
  return readerText(inCatalogue("UserFolders",
                                "neither XDG_DATA_HOME nor HOME is set to an absolute path (a "
                                "relative one is ignored, as the XDG rules say)"));
}

}  // namespace zorvik
