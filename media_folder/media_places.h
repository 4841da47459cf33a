#pragma once

// Where the game's media lie on this computer. The pack is the working
// folder's Bin when it has one, so a copy of one's own still works; otherwise
// it is the pack installed with the program, found from the program's own
// place, so any install prefix works. A parent's own pictures and sounds lie
// in $XDG_DATA_HOME/zorvik/Bin, which no package ever writes, and win over the
// pack's files one by one.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zorvik {

// What the places follow from.
struct MediaSearch {
  std::filesystem::path workingFolder;
  // Where the pack installed with the program would be: the folder holding its Bin.
  std::filesystem::path installedPack;
  // The user's data home, where the parent's own folder lies; nothing when
  // the environment names none.
  std::optional<std::filesystem::path> dataHome;
};

struct MediaPlaces {
  // The folder that holds the pack's Bin; nothing when neither place has one.
  std::optional<std::filesystem::path> pack;
  // The folder that holds a parent's own Bin, whether or not they made it yet;
  // nothing when the environment names no home.
  std::optional<std::filesystem::path> ownFolder;
  // Every Bin the pack was looked for in, in order.
  std::vector<std::filesystem::path> packSearched;
};

// The working folder, the program's own place and the environment of this run.
MediaSearch searchOfThisProgram();

MediaPlaces findMediaPlaces(const MediaSearch& search);

// Every Bin the pack was looked for in, as "A nor in B".
std::string placesSearchedForPack(const MediaPlaces& places);

// One line for stderr when no pack was found: where the game looked and what to do.
std::string missingPackMessage(const MediaPlaces& places);

}  // namespace zorvik
