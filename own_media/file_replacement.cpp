/*
 * Puts a file's new bytes in place and then clears away rival spellings of its name; the write
 * comes first, so a failed write removes nothing.
 */
#include "own_media/file_replacement.h"

#include <system_error>
#include <vector>

#include "media/ascii_case.h"
#include "text/reader_language.h"
#include "user_folders/whole_file.h"

namespace zorvik {
namespace {

namespace fs = std::filesystem;

void removeOtherSpellings(const fs::path& kept) {
  const std::string name = kept.filename().string();
  std::vector<fs::path> others;
  std::error_code failure;
  for (fs::directory_iterator it(kept.parent_path(), failure), end; !failure && it != end;
       it.increment(failure)) {
    const std::string entry = it->path().filename().string();
    // Gathered here and removed after the loop, because it is unspecified whether a directory
    // iterator notices removals made during its walk. The exact comparison keeps the file just
    // written off the list.
    if (entry != name && equalIgnoringAsciiCase(entry, name)) others.push_back(it->path());
  }
  for (const fs::path& other : others) fs::remove(other, failure);
}

}  // namespace

std::string replaceFile(const fs::path& target, std::string_view bytes) {
  std::error_code failure;
  fs::create_directories(target.parent_path(), failure);
  // Folders that exist already are no failure.
  if (failure) {
    return readerText(inCatalogue("OwnMedia", "%1 cannot be made: %2"),
                      {target.parent_path().string(), failure.message()});
  }
  failure = writeWholeFile(target, bytes);
  if (failure) {
    return readerText(inCatalogue("OwnMedia", "%1 cannot be written: %2"),
                      {target.string(), failure.message()});
  }
  removeOtherSpellings(target);
  return {};
}

}  // namespace zorvik
