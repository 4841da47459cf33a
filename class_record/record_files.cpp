/*
 * Lists the record files and unfinished copies of a folder by the ending of their names, without
 * opening them. The folder itself is walked first and its subfolders are set aside for a second
 * pass, which does not go deeper.
 */
#include "class_record/record_files.h"

#include <algorithm>
#include <string_view>

#include "media/ascii_case.h"

namespace zorvik {
namespace {

namespace fs = std::filesystem;

bool endsWithIgnoringCase(std::string_view name, std::string_view ending) {
  // The strict comparison asks for at least one character before the ending, so a file named just
  // ".sqlite" is not a record.
  return name.size() > ending.size() &&
         equalIgnoringAsciiCase(name.substr(name.size() - ending.size()), ending);
}

void sortOut(const fs::directory_entry& entry, RecordFiles& files) {
  std::error_code unreadable;
  if (!entry.is_regular_file(unreadable)) return;
  const std::string name = entry.path().filename().string();
  if (endsWithIgnoringCase(name, ".sqlite")) {
    files.records.push_back(entry.path());
  } else if (endsWithIgnoringCase(name, ".sqlite.part")) {
    files.unfinished.push_back(entry.path());
  }
}

}  // namespace

RecordFiles recordFilesIn(const fs::path& folder) {
  RecordFiles files;
  std::vector<fs::path> subfolders;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    std::error_code unreadable;
    if (entry.is_directory(unreadable)) {
      subfolders.push_back(entry.path());
    } else {
      sortOut(entry, files);
    }
  }
  for (const fs::path& subfolder : subfolders) {
    std::error_code unreadable;
    // Errors land in the code here instead of being thrown, so a subfolder that cannot be read
    // ends only its own listing.
    for (fs::directory_iterator entry(subfolder, unreadable), end; !unreadable && entry != end;
         entry.increment(unreadable)) {
      sortOut(*entry, files);
    }
  }
  std::sort(files.records.begin(), files.records.end());
  std::sort(files.unfinished.begin(), files.unfinished.end());
  return files;
}

}  // namespace zorvik
