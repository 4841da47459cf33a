/*
 * Replaces a file by way of a temporary one in the same folder. The steps run in a fixed order:
 * create, write, sync, close, rename. The first failure is the one reported, and it skips the
 * rename.
 */
#include "user_folders/whole_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <string>

namespace zorvik {
namespace {

std::error_code lastError() { return {errno, std::generic_category()}; }

// A new file beside `file`, hidden, named after it, this process and a count,
// so two writers never share one.
int createBeside(const std::filesystem::path& file, std::filesystem::path& created) {
  static std::atomic<unsigned> count = 0;
  for (;;) {
    created = file.parent_path() / ("." + file.filename().string() + "." +
                                    std::to_string(getpid()) + "-" + std::to_string(++count));
    const int descriptor = ::open(created.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    // Only a name already taken is worth another try, with the next count; any other error goes to
    // the caller with errno intact.
    if (descriptor >= 0 || errno != EEXIST) return descriptor;
  }
}

std::error_code writeAll(int descriptor, std::string_view contents) {
  while (!contents.empty()) {
    const ssize_t written = ::write(descriptor, contents.data(), contents.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return lastError();
    }
    // A write may take only part of the data, so the loop goes on with the rest.
    contents.remove_prefix(static_cast<std::size_t>(written));
  }
  // The contents must reach the disk before the rename puts them under the real name.
  if (::fsync(descriptor) != 0) return lastError();
  return {};
}

}  // namespace

std::error_code writeWholeFile(const std::filesystem::path& file, std::string_view contents) {
  std::filesystem::path temporary;
  const int descriptor = createBeside(file, temporary);
  if (descriptor < 0) return lastError();
  std::error_code failure = writeAll(descriptor, contents);
  if (::close(descriptor) != 0 && !failure) failure = lastError();
  if (!failure && ::rename(temporary.c_str(), file.c_str()) != 0) failure = lastError();
  // The error is already stored, so unlink may change errno without harm.
  if (failure) ::unlink(temporary.c_str());
  return failure;
}

}  // namespace zorvik
