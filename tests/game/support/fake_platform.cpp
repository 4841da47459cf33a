/*
 * Answers media lookups and picture loads from memory, so that a test decides which files exist,
 * cannot be opened or fail to decode.
 */
#include "fake_platform.h"

namespace zorvik::testing {

void FakeFiles::addFullPack() {
  for (int n = 0; n <= 39; ++n) add("Bin/Image/" + std::to_string(n) + ".jpg");
  for (int n = 0; n <= 39; ++n) add("Bin/Melody/" + std::to_string(n) + ".wav");
  for (const char* cue : {"01", "02", "03"}) add(std::string("Bin/Melody/") + cue + ".wav");
}

std::optional<std::string> FakeFiles::find(const std::string& mediaPath) const {
  if (files.count(mediaPath) == 0) return std::nullopt;
  return mediaPath;
}

std::unique_ptr<std::istream> FakeFiles::openForReading(const std::string& foundPath) const {
  if (unreadable.count(foundPath) != 0) return nullptr;
  // at() throws for a path that was not added, so pass in what find() returned.
  return std::make_unique<std::istringstream>(files.at(foundPath));
}

bool FakePictures::load(const std::string& foundPath) {
  // Recorded before the outcome is known; onShow changes on success only.
  loaded.push_back(foundPath);
  if (undecodable.count(foundPath) != 0) return false;
  onShow = foundPath;
  return true;
}

}  // namespace zorvik::testing
