#include "media/disk_file_system.h"

#include <algorithm>
#include <fstream>
#include <span>
#include <system_error>
#include <vector>

#include "media/ascii_case.h"

namespace zorvik {
namespace {

namespace fs = std::filesystem;

bool isRegularFile(const fs::path& path) {
  std::error_code failure;
  return fs::is_regular_file(path, failure);
}

std::vector<std::string> splitPath(const std::string& mediaPath) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= mediaPath.size()) {
    std::size_t end = mediaPath.find('/', start);
    if (end == std::string::npos) end = mediaPath.size();
    if (end > start) parts.push_back(mediaPath.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

// The entries of folder named like name in any case: the exact spelling first,
// then the others in byte order, so the same disk always gives the same answer.
std::vector<fs::path> entriesNamedLike(const fs::path& folder, const std::string& name) {
  std::vector<std::string> names;
  std::error_code failure;
  for (fs::directory_iterator it(folder, failure), end; !failure && it != end;
       it.increment(failure)) {
    std::string entry = it->path().filename().string();
    if (equalIgnoringAsciiCase(entry, name)) names.push_back(std::move(entry));
  }
  std::sort(names.begin(), names.end(), [&name](const std::string& a, const std::string& b) {
    return (a == name) != (b == name) ? a == name : a < b;
  });
  std::vector<fs::path> paths;
  for (const std::string& entry : names) paths.push_back(folder / entry);
  return paths;
}

// Walks down one path component at a time; when several folders match, the
// next one is tried if the file is not below the first.
std::optional<fs::path> findBelow(const fs::path& folder, std::span<const std::string> parts) {
  const bool lastPart = parts.size() == 1;
  for (const fs::path& candidate : entriesNamedLike(folder, parts.front())) {
    if (lastPart) {
      if (isRegularFile(candidate)) return candidate;
    } else if (auto found = findBelow(candidate, parts.subspan(1))) {
      return found;
    }
  }
  return std::nullopt;
}

}  // namespace

DiskFileSystem::DiskFileSystem(std::filesystem::path base) : base_(std::move(base)) {}

std::optional<std::string> DiskFileSystem::find(const std::string& mediaPath) const {
  const std::vector<std::string> parts = splitPath(mediaPath);
  if (parts.empty()) return std::nullopt;
  const fs::path exact = base_ / mediaPath;
  if (isRegularFile(exact)) return exact.string();
  if (auto found = findBelow(base_, parts)) return found->string();
  return std::nullopt;
}

std::unique_ptr<std::istream> DiskFileSystem::openForReading(const std::string& foundPath) const {
  auto in = std::make_unique<std::ifstream>(foundPath, std::ios::binary);
  if (!in->is_open()) return nullptr;
  return in;
}

}  // namespace zorvik
