#include "media_folder/media_places.h"

#include <cstdlib>
#include <system_error>

#include "build_settings.h"

namespace zorvik {
namespace {

namespace fs = std::filesystem;

const std::string MediaFolderName = "Bin";

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool isMediaFolderName(const std::string& name) {
  if (name.size() != MediaFolderName.size()) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (lowerAscii(name[i]) != lowerAscii(MediaFolderName[i])) return false;
  }
  return true;
}

// Media paths are found whatever their case, so a "bin" folder counts as Bin.
bool holdsMediaFolder(const fs::path& folder) {
  std::error_code failure;
  for (fs::directory_iterator it(folder, failure), end; !failure && it != end;
       it.increment(failure)) {
    std::error_code notAFolder;
    if (isMediaFolderName(it->path().filename().string()) && it->is_directory(notAFolder)) {
      return true;
    }
  }
  return false;
}

// The XDG rules: an unset, empty or relative XDG_DATA_HOME means ~/.local/share.
std::optional<fs::path> ownFolderFor(const MediaSearch& search) {
  const fs::path dataHome = search.dataHome;
  if (dataHome.is_absolute()) return dataHome / "zorvik";
  if (search.home.empty()) return std::nullopt;
  return fs::path(search.home) / ".local" / "share" / "zorvik";
}

}  // namespace

MediaSearch searchOfThisProgram() {
  MediaSearch search;
  std::error_code noWorkingFolder;
  search.workingFolder = fs::current_path(noWorkingFolder);
  std::error_code failure;
  const fs::path program = fs::read_symlink("/proc/self/exe", failure);
  if (!failure) {
    search.installedPack =
        (program.parent_path() / build_settings::MediaPackFromProgram).lexically_normal();
  }
  search.dataHome = environment("XDG_DATA_HOME");
  search.home = environment("HOME");
  return search;
}

MediaPlaces findMediaPlaces(const MediaSearch& search) {
  MediaPlaces places;
  places.ownFolder = ownFolderFor(search);
  for (const fs::path& folder : {search.workingFolder, search.installedPack}) {
    if (folder.empty()) continue;
    places.packSearched.push_back(folder / MediaFolderName);
    if (holdsMediaFolder(folder)) {
      places.pack = folder;
      break;
    }
  }
  return places;
}

std::string missingPackMessage(const MediaPlaces& places) {
  std::string looked;
  for (const fs::path& bin : places.packSearched) {
    looked += (looked.empty() ? "" : " nor in ") + bin.string();
  }
  return "zorvik: no media pack in " + looked +
         ", so the game plays without its pictures and sounds; start it in a folder that holds "
         "Bin, "
         "or reinstall the package";
}

}  // namespace zorvik
