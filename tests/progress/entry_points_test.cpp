// What `zorvik --export-progress` and `zorvik --progress` do, called as the
// command line calls them: the record found through XDG_DATA_HOME.

#include <gtest/gtest.h>

#include <QApplication>
#include <QStringList>
#include <QTimer>
#include <cstdlib>
#include <string>

#include "exports/export_progress.h"
#include "program/progress_window_entry.h"
#include "progress_view/grown_up_gate.h"
#include "progress_view/progress_window.h"
#include "settings/grown_ups_lock_setting.h"
#include "tests/progress/record_helpers.h"
#include "tests/support/temp_folder.h"

namespace zorvik::testing {
namespace {

// Runs the two entry points with just a player's name, so they must find the record through the
// environment. SetUp remembers XDG_DATA_HOME, points it at a temporary folder and puts one answer
// there; TearDown sets the remembered value again. Because runProgressView returns only when its
// window has closed, the tests queue a timer beforehand that inspects and closes the window from
// inside the event loop.
class EntryPoints : public ::testing::Test {
 protected:
  void SetUp() override {
    // Copied into a string before setenv, which may invalidate the pointer getenv returned.
    if (const char* own = std::getenv("XDG_DATA_HOME")) programsDataHome = own;
    setenv("XDG_DATA_HOME", folder.path().c_str(), 1);
    auto record = ProgressRecord::openForWriting(file, "Anna", [](auto&) {});
    record->add(answer(8, 9, 72, 2500, At));
  }
  // Back to the test program's own folder, never to the home folder.
  void TearDown() override { setenv("XDG_DATA_HOME", programsDataHome.c_str(), 1); }
  std::string programsDataHome;
  TempFolder folder;
  // Must stay below folder, since members are initialised in the order they are declared.
  std::filesystem::path file = folder.path() / "zorvik" / "progress.sqlite";
};

TEST_F(EntryPoints, ExportWritesThePlayersRecordToStandardOutput) {
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(exportProgress("-", "Anna"), 0);
  const std::string csv = ::testing::internal::GetCapturedStdout();
  EXPECT_NE(csv.find("\n8,9,1,1,0,2500,2026-12-14T15:00:00Z,right_so_far\n"), std::string::npos)
      << csv;
}

TEST_F(EntryPoints, TheViewOpensOnThePlayersRecordAndEndsWhenClosed) {
  QString shown;
  // Fires once the event loop runs inside runProgressView; without the close there, that call
  // would not return.
  QTimer::singleShot(0, [&] {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (auto* progress = qobject_cast<ProgressWindow*>(window)) {
        shown = progress->grid().cell(8, 9).text();
        progress->close();
      }
    }
  });
  EXPECT_EQ(runProgressView("Anna", Language::English, MediaPlaces{}, [] {}), 0);
  EXPECT_EQ(shown, "1");
}

// Giving up the question ends the program at once; no window shows.
TEST_F(EntryPoints, WithTheLockOnTheViewOpensOnlyForAGrownUp) {
  ASSERT_FALSE(setGrownUpsLockSetting(true));
  QStringList shown;
  QTimer::singleShot(0, [&] {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      // Each visible top-level window is noted, so a progress window showing beside the question
      // would fail the comparison.
      if (window->isVisible()) shown << window->metaObject()->className();
      if (auto* gate = qobject_cast<GrownUpGate*>(window)) gate->reject();
    }
  });
  EXPECT_EQ(runProgressView("Anna", Language::English, MediaPlaces{}, [] {}), 0);
  EXPECT_EQ(shown, QStringList{"zorvik::GrownUpGate"});
  setGrownUpsLockSetting(false);
}

}  // namespace
}  // namespace zorvik::testing
