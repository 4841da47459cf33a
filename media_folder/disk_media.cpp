/*
 * Makes a file system of each place that is set, and one library that looks in them in that order.
 */
#include "media_folder/disk_media.h"

namespace zorvik {
namespace {

// The parent's own files first: they win.
std::vector<DiskFileSystem> foldersIn(const MediaPlaces& places) {
  std::vector<DiskFileSystem> folders;
  if (places.ownFolder) folders.emplace_back(*places.ownFolder);
  if (places.pack) folders.emplace_back(*places.pack);
  return folders;
}

std::vector<const FileSystem*> lookupOrder(const std::vector<DiskFileSystem>& folders) {
  std::vector<const FileSystem*> order;
  for (const DiskFileSystem& folder : folders) order.push_back(&folder);
  return order;
}

}  // namespace

// The library gets the addresses of the elements of folders_, so folders_ must be declared, and
// thereby built, before library_.
DiskMedia::DiskMedia(const MediaPlaces& places)
    : folders_(foldersIn(places)), library_(lookupOrder(folders_)) {}

}  // namespace zorvik
