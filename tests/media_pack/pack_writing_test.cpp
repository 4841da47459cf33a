// How the generator writes: the same bytes on every run, never over a file that
// is already there, and a clear failure when it cannot write at all.

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <filesystem>
#include <map>
#include <string>

#include "generated_pack.h"

namespace zorvik {
namespace {

// The time, in milliseconds, shows that a file was written again even when its bytes came out the
// same.
struct FileState {
  std::string bytes;
  qint64 modified = 0;
};

// Keys are paths relative to root, such as Bin/Image/5.jpg, so snapshots of two different folders
// can be compared name by name.
std::map<QString, FileState> filesBelow(const QString& root) {
  std::map<QString, FileState> files;
  QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    files[QDir(root).relativeFilePath(path)] = {test::readBytes(path),
                                                QFileInfo(path).lastModified().toMSecsSinceEpoch()};
  }
  return files;
}

// A whole pack to start from, without running the generator again: a run takes
// seconds, and many more under the sanitizers.
void copyGeneratedPackTo(const QString& folder) {
  std::filesystem::copy(test::generatedPack().path().toStdString(), folder.toStdString(),
                        std::filesystem::copy_options::recursive);
}

// Makes the parent folders first, since opening a file does not create them. A failed ASSERT
// leaves only this helper, and the calling test goes on.
void writeText(const QString& path, const QByteArray& text) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(text);
}

TEST(MediaPackWriting, AFreshRunWritesTheWholePackWithTheSameBytesAsBefore) {
  const auto first = filesBelow(test::generatedPack().path());
  // 85 files: 40 pictures, 3 caption files, 3 cues, 38 melodies and the final fanfare.
  EXPECT_EQ(first.size(), 40u + 3u + 3u + 38u + 1u);
  QTemporaryDir again;
  ASSERT_EQ(test::runGenerator({again.path()}).exitCode, 0);
  const auto second = filesBelow(again.path());
  // Equal counts, and each name of the first run found in the second, together mean that both runs
  // wrote the same set of files.
  ASSERT_EQ(second.size(), first.size());
  for (const auto& [name, state] : first) {
    ASSERT_TRUE(second.contains(name)) << name.toStdString();
    // Comparing inside EXPECT_TRUE keeps a failure from printing whole binary files.
    EXPECT_TRUE(second.at(name).bytes == state.bytes) << name.toStdString() << " differs";
  }
}

TEST(MediaPackWriting, ASecondRunTouchesNothing) {
  QTemporaryDir folder;
  copyGeneratedPackTo(folder.path());
  const auto before = filesBelow(folder.path());
  ASSERT_EQ(before.size(), filesBelow(test::generatedPack().path()).size());
  const test::GeneratorRun second = test::runGenerator({folder.path()});
  EXPECT_EQ(second.exitCode, 0);
  const auto after = filesBelow(folder.path());
  ASSERT_EQ(after.size(), before.size());
  for (const auto& [name, state] : before) {
    EXPECT_TRUE(after.at(name).bytes == state.bytes) << name.toStdString();
    EXPECT_EQ(after.at(name).modified, state.modified)
        << name.toStdString() << " was written again";
  }
}

TEST(MediaPackWriting, APlayersOwnFilesAreKept) {
  // A pack that lacks a picture and a sound, beside the player's own picture,
  // captions and sound in the same folders.
  QTemporaryDir folder;
  copyGeneratedPackTo(folder.path());
  ASSERT_TRUE(QFile::remove(QDir(folder.path()).filePath("Bin/Image/4.jpg")));
  ASSERT_TRUE(QFile::remove(QDir(folder.path()).filePath("Bin/Melody/02.wav")));
  const QString picture = QDir(folder.path()).filePath("Bin/Image/5.jpg");
  const QString captions = QDir(folder.path()).filePath("Bin/Image/umnen.tab");
  const QString cue = QDir(folder.path()).filePath("Bin/Melody/03.wav");
  writeText(picture, "my own drawing");
  writeText(captions, "My own caption\r\n");
  writeText(cue, "my own ding");
  ASSERT_EQ(test::runGenerator({folder.path()}).exitCode, 0);
  EXPECT_EQ(test::readBytes(picture), "my own drawing");
  EXPECT_EQ(test::readBytes(captions), "My own caption\r\n");
  EXPECT_EQ(test::readBytes(cue), "my own ding");
  EXPECT_TRUE(QFileInfo::exists(QDir(folder.path()).filePath("Bin/Image/4.jpg")));
  EXPECT_TRUE(QFileInfo::exists(QDir(folder.path()).filePath("Bin/Melody/02.wav")));
}

TEST(MediaPackWriting, FailsWithOneLineWhenItCannotWrite) {
  QTemporaryDir folder;
  // A file where the Bin folder should go: nothing can be written below it.
  writeText(QDir(folder.path()).filePath("Bin"), "not a folder");
  const test::GeneratorRun run = test::runGenerator({folder.path()});
  EXPECT_NE(run.exitCode, 0);
  // Must stop the test here: on an empty string size() - 1 would wrap around and back() would be
  // undefined.
  ASSERT_FALSE(run.standardError.empty());
  const std::string lastLine = run.standardError.substr(0, run.standardError.size() - 1);
  EXPECT_EQ(run.standardError.back(), '\n');
  EXPECT_NE(lastLine.find("zorvik-mediagen: "), std::string::npos);
}

TEST(MediaPackWriting, RefusesAnUnknownOption) {
  // A run that crashed also gives a nonzero code, -1, so it is the usage text that tells a refusal
  // from a crash.
  const test::GeneratorRun run = test::runGenerator({"--paint-everything"});
  EXPECT_NE(run.exitCode, 0);
  EXPECT_NE(run.standardError.find("usage"), std::string::npos);
}

}  // namespace
}  // namespace zorvik
