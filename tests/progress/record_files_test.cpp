// The record files of a class folder are known by their extension in any case
// of its letters, whatever the language the teacher's machine runs in; a copy
// still being written under *.sqlite.part is kept apart, and nothing else is
// taken.

#include "class_record/record_files.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace zorvik::testing {
namespace {

namespace fs = std::filesystem;

// Turkish, made by localedef into a folder of the test's own: in it the C
// library does not lower 'I' to 'i'. The program runs in it while this lives.
class TurkishLocale {
 public:
  TurkishLocale() {
    const std::string made = "localedef -i tr_TR -f UTF-8 " +
                             (locales_.path() / "tr_TR.UTF-8").string() + " >/dev/null 2>&1";
    if (std::system(made.c_str()) != 0) return;
    setenv("LOCPATH", locales_.path().c_str(), 1);
    active_ = std::setlocale(LC_ALL, "tr_TR.UTF-8") != nullptr;
  }
  ~TurkishLocale() {
    std::setlocale(LC_ALL, "C");
    unsetenv("LOCPATH");
  }
  TurkishLocale(const TurkishLocale&) = delete;
  TurkishLocale& operator=(const TurkishLocale&) = delete;

  bool active() const { return active_; }

 private:
  TempFolder locales_;
  bool active_ = false;
};

TEST(RecordFiles, AnExtensionInCapitalsIsARecordInATurkishLocaleToo) {
  TempFolder classroom;
  classroom.write("ANNA.SQLITE", {});
  classroom.write("pc-oleg/Progress.SqLite", {});
  classroom.write("notes.txt", {});
  const TurkishLocale turkish;
  if (!turkish.active()) GTEST_SKIP() << "localedef cannot make a Turkish locale here";

  EXPECT_EQ(recordFilesIn(classroom.path()).records,
            (std::vector<fs::path>{classroom.path() / "ANNA.SQLITE",
                                   classroom.path() / "pc-oleg" / "Progress.SqLite"}));
}

TEST(RecordFiles, AnUnfinishedCopyIsKeptApartAndNothingElseIsTaken) {
  TempFolder classroom;
  for (const char* file : {"anna.sqlite", "anna.sqlite.part", "pc-ben/Ben.SQLITE.Part",
                           "anna.sqlite-wal", ".sqlite", ".sqlite.part", "old.sqlite.bak",
                           "notes.txt", "deep/er/carl.sqlite", "deep/er/carl.sqlite.part"}) {
    classroom.write(file, {});
  }
  const RecordFiles files = recordFilesIn(classroom.path());
  EXPECT_EQ(files.records, std::vector<fs::path>{classroom.path() / "anna.sqlite"});
  EXPECT_EQ(files.unfinished,
            (std::vector<fs::path>{classroom.path() / "anna.sqlite.part",
                                   classroom.path() / "pc-ben" / "Ben.SQLITE.Part"}));
}

}  // namespace
}  // namespace zorvik::testing
