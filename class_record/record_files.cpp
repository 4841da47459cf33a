#include "class_record/record_files.h"

#include <algorithm>

#include "media/ascii_case.h"

namespace zorvik {
namespace {

namespace fs = std::filesystem;

bool isRecordFile(const fs::directory_entry& entry) {
  std::string extension = entry.path().extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](char c) { return lowerAscii(c); });
  std::error_code unreadable;
  return extension == ".sqlite" && entry.is_regular_file(unreadable);
}

}  // namespace

std::vector<fs::path> recordFilesIn(const fs::path& folder) {
  std::vector<fs::path> files;
  std::vector<fs::path> subfolders;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    std::error_code unreadable;
    if (entry.is_directory(unreadable)) {
      subfolders.push_back(entry.path());
    } else if (isRecordFile(entry)) {
      files.push_back(entry.path());
    }
  }
  for (const fs::path& subfolder : subfolders) {
    std::error_code unreadable;
    for (fs::directory_iterator entry(subfolder, unreadable), end; !unreadable && entry != end;
         entry.increment(unreadable)) {
      if (isRecordFile(*entry)) files.push_back(entry->path());
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace zorvik
