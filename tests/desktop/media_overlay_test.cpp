// A parent's own folder over the media pack, on the real disk: their file wins
// by name, whatever its case, and the pack gives everything they did not put
// there.

#include <gtest/gtest.h>

#include <string>

#include "media_folder/disk_media.h"
#include "media_folder/media_pack_layout.h"
#include "tests/support/temp_folder.h"

namespace zorvik {
namespace {

namespace fs = std::filesystem;

// Builds two temporary folders on disk, the pack and a parent's own, and asks the library of a
// DiskMedia made from both which file it would use. The small files hold only a word, since most
// checks look at the path that is found and not at the content. The fixture fills the pack, each
// test adds the parent's files before it makes the DiskMedia, and origin() turns a found path back
// into the name of its folder.
std::vector<std::uint8_t> bytes(const std::string& text) { return {text.begin(), text.end()}; }

class MediaOverlayTest : public ::testing::Test {
 protected:
  MediaOverlayTest() {
    pack.write("Bin/Image/12.jpg", bytes("pack"));
    pack.write("Bin/Image/13.jpg", bytes("pack"));
    pack.write("Bin/Melody/03.wav", bytes("pack"));
    pack.write("Bin/Melody/12.wav", bytes("pack"));
    places.pack = pack.path();
    // Only the path is set here. The zorvik folder itself comes into being when a test writes a
    // file into it.
    places.ownFolder = own.path() / "zorvik";
  }

  // Which folder the game's file comes from: "own", "pack" or "" for none.
  std::string origin(const std::optional<std::string>& found) const {
    if (!found) return "";
    const fs::path path(*found);
    // A path outside the folder becomes relative with a leading "..": /tmp/b/x seen from /tmp/a is
    // ../b/x. A path inside has no such start.
    if (!path.lexically_relative(own.path()).string().starts_with("..")) return "own";
    if (!path.lexically_relative(pack.path()).string().starts_with("..")) return "pack";
    return "elsewhere";
  }

  testing::TempFolder pack;
  testing::TempFolder own;
  MediaPlaces places;
};

TEST_F(MediaOverlayTest, AParentsFileWinsByNameAndTheRestComesFromThePack) {
  own.write("zorvik/Bin/Image/12.jpg", bytes("own"));
  // The folders and the ending differ in case from the pack's Bin/Melody/03.wav, so an exact
  // comparison of names would miss this file.
  own.write("zorvik/bin/melody/03.WAV", bytes("own"));
  DiskMedia media(places);
  const MediaLibrary& library = media.library();

  EXPECT_EQ(origin(library.findPicture(12)), "own");
  EXPECT_EQ(origin(library.findCue(Cue::CueRight)), "own") << "a name in other case wins too";
  EXPECT_EQ(origin(library.findPicture(13)), "pack");
  EXPECT_EQ(origin(library.findMelody(12)), "pack");
  EXPECT_EQ(origin(library.findPicture(14)), "") << "a file in neither is simply missing";
}

// The own folder is named in the places but does not exist here, and that must not disturb the
// search in the pack.
TEST_F(MediaOverlayTest, WithoutTheParentsFolderThePackServesAlone) {
  DiskMedia media(places);
  EXPECT_EQ(origin(media.library().findPicture(12)), "pack");
  EXPECT_EQ(origin(media.library().findCue(Cue::CueRight)), "pack");
}

TEST_F(MediaOverlayTest, TheParentsCaptionFileIsReadFromTheirFolder) {
  pack.write(captionFilePath(Language::English), bytes("The pack's caption\n"));
  // Both files have the same path below their folders, so the text of the line read tells which
  // one was opened.
  own.write("zorvik/" + captionFilePath(Language::English), bytes("Our own caption\n"));
  DiskMedia media(places);
  const auto captions = media.library().openCaptionFile(Language::English);
  ASSERT_NE(captions, nullptr);
  EXPECT_EQ(captions->readLine(), "Our own caption");
}

TEST_F(MediaOverlayTest, WithoutAPackTheParentsFilesStillShow) {
  own.write("zorvik/Bin/Image/12.jpg", bytes("own"));
  // The pack's files stay on the disk, but no place names them any more, so picture 13 is not
  // found below.
  places.pack.reset();
  DiskMedia media(places);
  EXPECT_EQ(origin(media.library().findPicture(12)), "own");
  EXPECT_EQ(origin(media.library().findPicture(13)), "");
}

}  // namespace
}  // namespace zorvik
