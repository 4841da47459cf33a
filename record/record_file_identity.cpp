/*
 * Takes a file's identity from the device and inode numbers of stat, treating a failed call like
 * emptiness.
 */
#include "record/record_file_identity.h"

#include <sys/stat.h>

namespace zorvik {

std::optional<RecordFileIdentity> recordFileIdentity(const std::filesystem::path& file) {
  struct stat status {};
  if (::stat(file.c_str(), &status) != 0 || status.st_size == 0) return std::nullopt;
  return RecordFileIdentity{status.st_dev, status.st_ino};
}

}  // namespace zorvik
