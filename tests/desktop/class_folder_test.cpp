// A school's classroom machines with the class folder set: each child plays a
// table on the real window, and the teacher's folder holds every child's
// copy, a child on two machines once with the answers of both.

#include <gtest/gtest.h>

#include <QTest>
#include <cstdlib>

#include "board_view/desktop_game.h"
#include "class_record/class_record.h"
#include "settings/class_folder_setting.h"
#include "tests/support/temp_folder.h"

namespace zorvik::testing {
namespace {

int askedProduct(const TForm1& form) {
  const std::string& question = form.Panel[QuestionPanel].caption;
  return (question.at(0) - '0') * (question.at(4) - '0');
}

int cellWith(const TForm1& form, int product) {
  for (int cell = 1; cell <= QuestionsPerTable; ++cell) {
    if (form.xpButton[cell].clickable() && form.xpButton[cell].caption == std::to_string(product))
      return cell;
  }
  return 0;
}

// The table of 2 on a machine whose data home is `home`, played right, then
// the window closed.
void playATable(const std::filesystem::path& home, const std::string& player) {
  setenv("XDG_DATA_HOME", home.c_str(), 1);
  DesktopGame game(MediaPlaces{}, player);
  game.start();
  TForm1& form = game.window().form();
  for (int question = 0; question < QuestionsPerTable; ++question) {
    int cell = 0;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (cell = cellWith(form, askedProduct(form))) != 0; }));
    game.window().runHandler([&] { form.cellClick(cell); });
  }
  ASSERT_TRUE(QTest::qWaitFor([&] { return form.phase() == Phase::WaitingForNext; }, 10'000));
}

TEST(ClassFolder, EveryChildOfEveryMachineArrivesAndAChildOnTwoMachinesIsOneChild) {
  TempFolder machines;
  TempFolder share;
  const std::string ownDataHome = std::getenv("XDG_DATA_HOME");
  ASSERT_EQ(setClassFolderSetting(share.path().string()), std::nullopt);

  playATable(machines.path() / "pc01", "Anna");
  playATable(machines.path() / "pc01", "Ben");
  playATable(machines.path() / "pc02", "Anna");
  setenv("XDG_DATA_HOME", ownDataHome.c_str(), 1);
  ASSERT_EQ(setClassFolderSetting(""), std::nullopt);

  const ClassRecord copies = readClass(share.path());
  EXPECT_TRUE(copies.unread.empty());
  EXPECT_EQ(copies.recordsRead, 3U) << "one file for each child of each machine";
  ASSERT_EQ(copies.children.size(), 2U);
  EXPECT_EQ(copies.children[0].name, "Anna");
  EXPECT_EQ(copies.children[0].answers(), 2 * QuestionsPerTable);
  EXPECT_EQ(copies.children[1].name, "Ben");
  EXPECT_EQ(copies.children[1].answers(), QuestionsPerTable);
}

}  // namespace
}  // namespace zorvik::testing
