/*
 * Checks the lookup of media files on a real temporary folder. A path is matched part by part
 * without regard to case, and the answer carries the spelling found on disk. The tests settle what
 * counts as a file, which of several matching names wins, and what the base folder is when none is
 * given.
 */
#include "media/disk_file_system.h"

#include <gtest/gtest.h>

#include <iterator>

#include "tests/support/temp_folder.h"

namespace zorvik {
namespace {

namespace fs = std::filesystem;

class DiskFileSystemTest : public ::testing::Test {
 protected:
  DiskFileSystemTest() : files(folder.path()) {
    folder.write("Bin/Image/5.jpg", {'f', 'i', 'v', 'e'});
    folder.write("Bin/Melody/01.wav", {});
    // A folder with the name of a picture, for the tests that only files are found.
    fs::create_directories(folder.path() / "Bin/Image/6.jpg");
  }

  // The found path relative to the base folder, or "" for nothing found.
  std::string found(const std::string& mediaPath) const {
    const auto path = files.find(mediaPath);
    return path ? fs::path(*path).lexically_relative(folder.path()).generic_string() : "";
  }

  // Declared before files, which is built from its path.
  testing::TempFolder folder;
  DiskFileSystem files;
};

TEST_F(DiskFileSystemTest, FindsAFileWhateverTheCaseOfItsName) {
  EXPECT_EQ(found("Bin/Image/5.jpg"), "Bin/Image/5.jpg");
  EXPECT_EQ(found("BIN/IMAGE/5.JPG"), "Bin/Image/5.jpg");
  EXPECT_EQ(found("bin/Image/5.Jpg"), "Bin/Image/5.jpg");
  EXPECT_EQ(found("bin/melody/01.WAV"), "Bin/Melody/01.wav");
}

TEST_F(DiskFileSystemTest, MissingFilesAndFoldersAreNotFound) {
  EXPECT_EQ(found("Bin/Image/7.jpg"), "");
  EXPECT_EQ(found("Bin/Image/6.jpg"), "") << "a folder where the file should be";
  // The match that ignores case must turn the folder down as well, not only the exact one.
  EXPECT_EQ(found("bin/image/6.JPG"), "");
  EXPECT_EQ(found("Bin/Image"), "");
  // A file in the middle of a path is a dead end.
  EXPECT_EQ(found("Bin/Image/5.jpg/x"), "");
  EXPECT_EQ(found("Bin/Picture/5.jpg"), "");
  EXPECT_EQ(found(""), "");
}

TEST_F(DiskFileSystemTest, FollowsSymlinksToFilesOnly) {
  fs::create_symlink(folder.path() / "Bin/Image/5.jpg", folder.path() / "Bin/Image/8.jpg");
  fs::create_symlink(folder.path() / "Bin/Image/6.jpg", folder.path() / "Bin/Image/9.jpg");
  // The target does not exist, so this link leads nowhere.
  fs::create_symlink(folder.path() / "nowhere.jpg", folder.path() / "Bin/Image/10.jpg");
  // The answer is the path of the link, not that of its target 5.jpg.
  EXPECT_EQ(found("Bin/Image/8.jpg"), "Bin/Image/8.jpg");
  EXPECT_EQ(found("BIN/image/8.JPG"), "Bin/Image/8.jpg");
  EXPECT_EQ(found("Bin/Image/9.jpg"), "");
  EXPECT_EQ(found("Bin/Image/10.jpg"), "");
}

TEST_F(DiskFileSystemTest, PrefersTheExactSpellingThenByteOrderAmongLookAlikes) {
  // These names differ only in case, so the test needs a file system that keeps them apart.
  folder.write("bin/Image/5.jpg", {});
  folder.write("BIN/Image/7.jpg", {});
  folder.write("Bin/Image/5.JPG", {});
  EXPECT_EQ(found("bin/Image/5.jpg"), "bin/Image/5.jpg");
  // No folder is spelled bIn, so byte order decides: BIN, Bin, bin, as capitals sort before small
  // letters.
  EXPECT_EQ(found("bIn/Image/5.jpg"), "Bin/Image/5.jpg") << "BIN comes first but has no 5.jpg";
  // Both spellings of the file lie in Bin/Image, and "5.JPG" sorts before "5.jpg".
  EXPECT_EQ(found("bIn/image/5.jPg"), "Bin/Image/5.JPG");
  // Bin is the exact spelling but holds no 7.jpg, so the search goes back and tries the other
  // folders.
  EXPECT_EQ(found("Bin/Image/7.jpg"), "BIN/Image/7.jpg") << "looks in the next folder too";
}

TEST_F(DiskFileSystemTest, OpensAFoundFileForReading) {
  auto in = files.openForReading(*files.find("bin/image/5.jpg"));
  ASSERT_NE(in, nullptr);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(*in), {}), "five");
  EXPECT_EQ(files.openForReading((folder.path() / "Bin/Image/7.jpg").string()), nullptr);
}

TEST(DiskFileSystem, LooksBelowTheWorkingDirectoryByDefault) {
  const testing::TempFolder folder;
  folder.write("Bin/Image/5.jpg", {});
  const fs::path before = fs::current_path();
  fs::current_path(folder.path());
  const auto path = DiskFileSystem().find("bin/image/5.jpg");
  // The working directory belongs to the whole process. It is restored before the ASSERT, which
  // could leave the test early, and before the temporary folder is destroyed.
  fs::current_path(before);
  ASSERT_TRUE(path);
  EXPECT_EQ(fs::path(*path).lexically_normal(), "Bin/Image/5.jpg")
      << "relative, so it follows the working directory";
}

}  // namespace
}  // namespace zorvik
