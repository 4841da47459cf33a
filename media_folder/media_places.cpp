/*
 * Works out where the media pack and the parent's own files lie, and words the places tried for
 * the reader. searchOfThisProgram gathers the raw places of this run, findMediaPlaces tests the
 * pack's places against the disk, and the two message functions work from its result. A place that
 * cannot be determined stays empty and is passed over rather than reported.
 */
#include "media_folder/media_places.h"

#include <system_error>

#include "build_settings.h"
#include "media/ascii_case.h"
#include "text/reader_language.h"
#include "user_folders/data_home.h"

namespace zorvik {
namespace {

namespace fs = std::filesystem;

const std::string MediaFolderName = "Bin";

// Media paths are found whatever their case, so a "bin" folder counts as Bin.
bool holdsMediaFolder(const fs::path& folder) {
  // A folder that is missing or unreadable sets failure at once, so it counts as holding no Bin
  // and nothing is thrown.
  std::error_code failure;
  for (fs::directory_iterator it(folder, failure), end; !failure && it != end;
       it.increment(failure)) {
    std::error_code notAFolder;
    if (equalIgnoringAsciiCase(it->path().filename().string(), MediaFolderName) &&
        it->is_directory(notAFolder)) {
      return true;
    }
  }
  return false;
}

}  // namespace

MediaSearch searchOfThisProgram() {
  MediaSearch search;
  std::error_code noWorkingFolder;
  search.workingFolder = fs::current_path(noWorkingFolder);
  std::error_code failure;
  const fs::path program = fs::read_symlink("/proc/self/exe", failure);
  if (!failure) {
    // The ".." steps are folded away by text alone: /usr/bin joined with ../share/x becomes
    // /usr/share/x.
    search.installedPack =
        (program.parent_path() / build_settings::MediaPackFromProgram).lexically_normal();
  }
  search.dataHome = dataHome();
  return search;
}

MediaPlaces findMediaPlaces(const MediaSearch& search) {
  MediaPlaces places;
  if (search.dataHome) places.ownFolder = *search.dataHome / "zorvik";
  for (const fs::path& folder : {search.workingFolder, search.installedPack}) {
    if (folder.empty()) continue;
    // Noted before the test, so a Bin that is found is also the last entry, and places after it
    // are not listed.
    places.packSearched.push_back(folder / MediaFolderName);
    if (holdsMediaFolder(folder)) {
      places.pack = folder;
      break;
    }
  }
  return places;
}

std::string placesSearchedForPack(const MediaPlaces& places) {
  std::string looked;
  for (const fs::path& bin : places.packSearched) {
    looked +=
        (looked.empty() ? "" : readerText(inCatalogue("MediaPlaces", " nor in "))) + bin.string();
  }
  return looked;
}

std::string missingPackMessage(const MediaPlaces& places) {
  return "zorvik: " +
         readerText(inCatalogue("MediaPlaces",
                                "no media pack in %1, so the game plays without its pictures and "
                                "sounds; start it in a folder that holds Bin, or reinstall the "
                                "package"),
                    {placesSearchedForPack(places)});
}

}  // namespace zorvik
