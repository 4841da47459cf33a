// Where the game finds its pack and a parent's own folder, from the folder it
// starts in, its own place and the environment.

#include "media_folder/media_places.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/temp_folder.h"

namespace zorvik {
namespace {

namespace fs = std::filesystem;

// Lays out a temporary tree with an installed pack and an empty working folder, and checks which
// places findMediaPlaces() takes from it. The tests change the tree or the search and then ask
// again, as the pack depends on what is on the disk at that moment. The parent's folder is worked
// out from the data home, and the message for a missing pack is made from the places that the
// search returned.
class MediaPlacesTest : public ::testing::Test {
 protected:
  MediaPlacesTest() {
    fs::create_directories(installed() / "Bin/Image");
    fs::create_directories(working());
    search.workingFolder = working();
    search.installedPack = installed();
    search.dataHome = "/home/ann/.local/share";
  }

  fs::path working() const { return root.path() / "somewhere"; }
  fs::path installed() const { return root.path() / "usr/share/games/zorvik"; }

  testing::TempFolder root;
  MediaSearch search;
};

TEST_F(MediaPlacesTest, TheWorkingFoldersBinWinsOverTheInstalledPackWhateverItsCase) {
  for (const char* name : {"Bin", "bin", "BIN"}) {
    SCOPED_TRACE(name);
    // One spelling at a time, removed again at the end of the round, so that each name has to be
    // recognised by itself.
    fs::create_directories(working() / name);
    // The pack is the folder that holds Bin, not Bin itself.
    EXPECT_EQ(findMediaPlaces(search).pack, working());
    fs::remove_all(working() / name);
  }
}

TEST_F(MediaPlacesTest, WithoutABinWhereItStartsTheGameTakesThePackInstalledWithIt) {
  EXPECT_EQ(findMediaPlaces(search).pack, installed());
  // A file named Bin is no pack.
  std::ofstream(working() / "Bin") << "not a folder";
  // Still the installed pack: the name alone is not enough, Bin has to be a folder.
  EXPECT_EQ(findMediaPlaces(search).pack, installed());
}

TEST_F(MediaPlacesTest, WithNoPackAnywhereTheLineSaysWhereItLookedAndWhatToDo) {
  // The search still names the installed folder after it is gone, so the message can say that it
  // was looked for there.
  fs::remove_all(installed());
  const MediaPlaces places = findMediaPlaces(search);
  EXPECT_FALSE(places.pack);
  const std::string message = missingPackMessage(places);
  EXPECT_NE(message.find((working() / "Bin").string()), std::string::npos) << message;
  EXPECT_NE(message.find((installed() / "Bin").string()), std::string::npos) << message;
  EXPECT_NE(message.find("start it in a folder that holds Bin"), std::string::npos) << message;
  EXPECT_EQ(message.find('\n'), std::string::npos) << "one line";
}

TEST_F(MediaPlacesTest, TheParentsFolderIsTheGamesFolderOfTheDataHome) {
  // The fixture creates nothing at this path; the game's folder name is simply added to the data
  // home.
  EXPECT_EQ(findMediaPlaces(search).ownFolder, fs::path("/home/ann/.local/share/zorvik"));
  // Without a data home there is no folder to name, and the place stays empty instead of becoming
  // a relative "zorvik".
  search.dataHome.reset();
  EXPECT_FALSE(findMediaPlaces(search).ownFolder);
}

}  // namespace
}  // namespace zorvik
