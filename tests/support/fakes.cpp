/*
 * Answers lookups from containers in memory, so a path can be found and still refuse to open when
 * it is also listed as unreadable.
 */
#include "tests/support/fakes.h"

#include "media_folder/media_pack_layout.h"

namespace zorvik::testing {

void FakeFiles::addFullPack() {
  for (const std::string& file : mediaPackFiles()) add(file);
}

std::optional<std::string> FakeFiles::find(const std::string& mediaPath) const {
  if (files.count(mediaPath) == 0) return std::nullopt;
  return mediaPath;
}

std::unique_ptr<std::istream> FakeFiles::openForReading(const std::string& foundPath) const {
  if (unreadable.count(foundPath) != 0) return nullptr;
  // A path never added makes at() throw std::out_of_range.
  return std::make_unique<std::istringstream>(files.at(foundPath));
}

}  // namespace zorvik::testing
