#include "own_media/file_replacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <vector>

namespace zorvik {
namespace {

namespace fs = std::filesystem;

constexpr mode_t ReadableByAll = 0644;

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameIgnoringCase(const std::string& a, const std::string& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return lowerAscii(x) == lowerAscii(y); });
}

std::string systemError() { return std::strerror(errno); }

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

std::string replaceFile(const fs::path& target, std::string_view bytes) {
  std::error_code failure;
  fs::create_directories(target.parent_path(), failure);
  if (failure) return target.parent_path().string() + " cannot be made: " + failure.message();
  std::string temporary = (target.parent_path() / ("." + target.filename().string() + ".XXXXXX"));
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0)
    return "no file can be written in " + target.parent_path().string() + ": " + systemError();
  const bool written = ::fchmod(fd, ReadableByAll) == 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
  const std::string whyNotWritten = written ? std::string() : systemError();
  if (::close(fd) != 0 || !written || ::rename(temporary.c_str(), target.c_str()) != 0) {
    const std::string why = whyNotWritten.empty() ? systemError() : whyNotWritten;
    ::unlink(temporary.c_str());
    return target.string() + " cannot be written: " + why;
  }
  return {};
}

void removeOtherSpellings(const fs::path& kept) {
  const std::string name = kept.filename().string();
  std::vector<fs::path> others;
  std::error_code failure;
  for (fs::directory_iterator it(kept.parent_path(), failure), end; !failure && it != end;
       it.increment(failure)) {
    const std::string entry = it->path().filename().string();
    if (entry != name && sameIgnoringCase(entry, name)) others.push_back(it->path());
  }
  for (const fs::path& other : others) fs::remove(other, failure);
}

}  // namespace zorvik
