// The children of the record in the parent's window, offscreen, on a real
// record: each shown in turn, added, renamed, given a picture and the answers
// kept without a name, and removed.

#include <gtest/gtest.h>

#include <QDateTime>
#include <QImage>
#include <QStringList>
#include <fstream>

#include "media/jpeg_decoder.h"
#include "media_folder/media_pack_format.h"
#include "progress_view/player_picture_dialog.h"
#include "progress_view/progress_window.h"
#include "tests/progress/record_helpers.h"
#include "tests/support/temp_folder.h"

namespace zorvik::testing {
namespace {

// Drives a ProgressWindow over a temporary record and checks both its widgets and the file behind
// it. SetUp() stores three children, open() gives a window with a fixed clock and collected
// problem messages, and reader() opens the file afresh, so a change the window merely displays but
// does not write is noticed. The window asks its questions through replaceable functions (askName,
// choosePicture, confirmRemove), which a test has to set before it clicks the button that calls
// them. Several of these capture locals by reference, so changing the local changes the next
// reply.
QStringList chooserItems(ProgressWindow& window) {
  QStringList items;
  for (int i = 0; i < window.playerChooser().count(); ++i) {
    items << window.playerChooser().itemText(i);
  }
  return items;
}

// Picks an entry as a user would. It returns void because a fatal gtest assertion needs that, and
// a failed one leaves this helper alone: the calling test runs on.
void choose(ProgressWindow& window, const QString& item) {
  const int index = window.playerChooser().findText(item);
  ASSERT_GE(index, 0) << item.toStdString();
  window.playerChooser().setCurrentIndex(index);
  // Qt sends activated() for a user's choice and not for setCurrentIndex(), so the signal is sent
  // by hand after the index is in place.
  emit window.playerChooser().activated(index);
}

// Each child has one right answer to a fact of their own (Zoe 3×4, Émile 5×6, Anna 8×9), so a
// single grid cell tells whose answers are shown.
class ChildrenInTheWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    // The record is a temporary that closes at the end of its statement, before the next child's
    // is opened on the same file.
    ProgressRecord::openForWriting(file, "Zoe", [](auto&) {})->add(answer(3, 4, 12, 900, Now));
    ProgressRecord::openForWriting(file, "Émile", [](auto&) {})->add(answer(5, 6, 30, 900, Now));
    ProgressRecord::openForWriting(file, "Anna", [](auto&) {})->add(answer(8, 9, 72, 900, Now));
  }
  std::unique_ptr<ProgressWindow> open(const std::string& player,
                                       Language language = Language::English) {
    auto window =
        std::make_unique<ProgressWindow>(ProgressRecord::openForReading(file, player), language);
    // The fixed clock makes the date in a removed child's copy predictable. This function and the
    // next capture the fixture, so a window must not outlive its test.
    window->now = [this] { return Now; };
    window->showProblem = [this](const QString&, const QString& text) { problems << text; };
    window->reload(Now);
    return window;
  }
  std::unique_ptr<ProgressRecord> reader() { return ProgressRecord::openForReading(file, ""); }
  // Names as the file has them, in the record's order. That is by bytes: "Émile" begins with 0xC3
  // in UTF-8 and comes after "Zoe", while the window's chooser puts it before.
  std::vector<std::string> children() {
    std::vector<std::string> names;
    for (const NamedPlayer& child : reader()->namedPlayers()) names.push_back(child.name);
    return names;
  }
  // An empty player name stands for answers without a name. No child in SetUp() has 2×2, so that
  // cell shows where this answer went.
  void addNamelessAnswer() {
    ProgressRecord::openForWriting(file, "", [](auto&) {})->add(answer(2, 2, 4, 900, Now));
  }

  const std::int64_t Now = QDateTime(QDate(2026, 12, 14), QTime(12, 0)).toMSecsSinceEpoch();
  // Must stay above `file`, which is initialised from its path; members are built in the order
  // they are declared.
  TempFolder folder;
  std::filesystem::path file = folder.path() / "progress.sqlite";
  QStringList problems;
};

// The alphabet, not the bytes: "Émile" comes before "Zoe".
TEST_F(ChildrenInTheWindow, TheChooserShowsEachChildsGridWithoutRestarting) {
  auto window = open("Zoe");
  EXPECT_EQ(chooserItems(*window), (QStringList{"Anna", "Émile", "Zoe"}));
  EXPECT_EQ(window->playerChooser().currentText(), "Zoe");
  EXPECT_EQ(window->grid().cell(3, 4).text(), "1");

  choose(*window, "Émile");
  // The cell of the child shown before has to be empty again: the grid is replaced, not added to.
  EXPECT_EQ(window->grid().cell(3, 4).text(), "");
  EXPECT_EQ(window->grid().cell(5, 6).text(), "1");
  EXPECT_EQ(window->playerHeading().text(), "Progress of Émile");
  EXPECT_EQ(window->playerChooser().currentText(), "Émile");

  addNamelessAnswer();
  // The answer was written through another connection, so the window learns of it at the reload.
  // The nameless entry was absent until then, and it comes after the names.
  window->reload(Now);
  EXPECT_EQ(chooserItems(*window), (QStringList{"Anna", "Émile", "Zoe", "without a name"}));
  choose(*window, "without a name");
  EXPECT_EQ(window->grid().cell(2, 2).text(), "1");
  EXPECT_TRUE(window->playerHeading().isHidden());
  // With no named child shown there is nobody to rename, picture or remove, and nobody to receive
  // the nameless answers either.
  for (QPushButton* button : {&window->renameChildButton(), &window->childPictureButton(),
                              &window->removeChildButton(), &window->giveNamelessButton()}) {
    EXPECT_FALSE(button->isEnabled()) << button->text().toStdString();
  }
  EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
}

TEST_F(ChildrenInTheWindow, AnAddedChildIsShownAndARefusedNameSaysWhyInTheWindowsLanguage) {
  auto window = open("Anna", Language::Russian);
  // The spaces around the name are there to be trimmed: the chooser and the record must both say
  // "Mia".
  std::optional<QString> typed = QStringLiteral("  Mia ");
  window->askName = [&typed](const QString&, const QString& current) {
    EXPECT_EQ(current, "");
    return typed;
  };
  window->addChildButton().click();
  EXPECT_EQ(window->playerChooser().currentText(), "Mia");
  // Anna's 8×9 is gone, so the window has moved to the new child, who starts with no answers.
  EXPECT_EQ(window->grid().cell(8, 9).text(), "");
  EXPECT_EQ(children(), (std::vector<std::string>{"Anna", "Mia", "Zoe", "Émile"}));

  // One case for each rule: a name that differs from "Anna" in case alone, one that is empty once
  // trimmed, one of 41 characters where 40 are allowed, and a tab inside the name.
  const struct {
    QString name;
    QString said;
  } refused[] = {
      {"ANNA", "Ребёнок с именем «ANNA» уже есть."},
      {"   ", "Напишите имя ребёнка."},
      {QString(41, QLatin1Char('x')), "Имя слишком длинное: не больше 40 знаков."},
      {"Ann\ta", "В имени не может быть табуляции, разрыва строки или другого управляющего знака."},
  };
  for (const auto& each : refused) {
    problems.clear();
    typed = each.name;
    window->addChildButton().click();
    EXPECT_EQ(problems, QStringList{each.said}) << each.name.toStdString();
    EXPECT_EQ(window->playerChooser().currentText(), "Mia");
  }
  // No value means the question was cancelled, unlike an empty name, which is refused with a
  // message. The four are the three from SetUp() and Mia.
  typed.reset();
  window->addChildButton().click();
  EXPECT_EQ(children().size(), 4U) << "nothing changes";
}

TEST_F(ChildrenInTheWindow, ARenameCarriesTheAnswersAndARefusedOneChangesNothing) {
  auto window = open("Anna");
  QString typed = "Anya";
  window->askName = [&typed](const QString& title, const QString& current) {
    // A rename offers the present name for editing, so the second question is titled "Rename
    // Anya"; adding a child offers an empty one.
    EXPECT_EQ(title, "Rename " + current);
    return std::optional<QString>(typed);
  };
  window->renameChildButton().click();
  EXPECT_EQ(chooserItems(*window), (QStringList{"Anya", "Émile", "Zoe"}));
  EXPECT_EQ(window->playerChooser().currentText(), "Anya");
  EXPECT_EQ(window->grid().cell(8, 9).text(), "1");
  // Together with the "1" at 8×9 this shows that the answers moved to the new name and were not
  // copied.
  EXPECT_FALSE(reader()->findPlayer("Anna"));

  // Differs from "Zoe" in case alone, which is enough to refuse it for a rename as well.
  typed = "zoe";
  window->renameChildButton().click();
  EXPECT_EQ(problems, QStringList{"There is a child called “zoe” already."});
  EXPECT_EQ(children(), (std::vector<std::string>{"Anya", "Zoe", "Émile"}));
}

TEST_F(ChildrenInTheWindow, APictureIsChosenFromThePackOrTheParentsFile) {
  auto window = open("Anna");
  // The front child is Anna, first in the record's order.
  const PlayerPicture before = reader()->namedPlayers().front().picture;
  window->choosePicture = [&](const QString& name, const PlayerPicture& current) {
    EXPECT_EQ(name, "Anna");
    EXPECT_EQ(current, before);
    return std::optional<PlayerPicture>(PlayerPicture{17, {}});
  };
  window->childPictureButton().click();
  EXPECT_EQ(reader()->namedPlayers().front().picture, (PlayerPicture{17, {}}));

  // An empty result is a dialog given up, so the 17 stored just before has to stay.
  window->choosePicture = [](const QString&, const PlayerPicture&) {
    return std::optional<PlayerPicture>();
  };
  window->childPictureButton().click();
  EXPECT_EQ(reader()->namedPlayers().front().picture.packPicture, 17) << "given up";

  // The dialog: the child's picture pressed in, another taken at a click.
  PlayerPictureDialog dialog(
      "Anna", PlayerPicture{17, {}}, [](const PlayerPicture&, QSize) { return QImage(); },
      Language::English);
  EXPECT_TRUE(dialog.packPicture(17).isChecked());
  EXPECT_FALSE(dialog.packPicture(3).isChecked());
  // One click both chooses and accepts; no further button is pressed before the result is read.
  dialog.packPicture(3).click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.chosen(), (PlayerPicture{3, {}}));
}

// A wide photo becomes the square from its middle, as JPEG bytes the picker
// decodes; the pack's number stays for when they cannot be read.
TEST_F(ChildrenInTheWindow, TheParentsPictureFileIsCutToItsMiddleSquare) {
  // The middle square of 300×100 starts at x = (300 - 100) / 2 = 100 and ends at 199, exactly the
  // columns painted red. Any blue in the result means a wrong cut or a squeezed picture.
  QImage wide(300, 100, QImage::Format_RGB32);
  wide.fill(Qt::blue);
  for (int x = 100; x < 200; ++x) {
    for (int y = 0; y < 100; ++y) wide.setPixel(x, y, qRgb(255, 0, 0));
  }
  const QString png = QString::fromStdString((folder.path() / "photo.png").string());
  ASSERT_TRUE(wide.save(png));
  std::string error;
  const std::optional<PlayerPicture> own = ownPlayerPicture(png, PlayerPicture{9, {}}, error);
  ASSERT_TRUE(own) << error;
  EXPECT_EQ(own->packPicture, 9);
  const QImage square = QImage::fromData(
      QByteArray(own->ownJpeg.data(), static_cast<qsizetype>(own->ownJpeg.size())), "JPEG");
  ASSERT_EQ(square.size(), QSize(PackPictureSide, PackPictureSide));
  // Opposite corners, two pixels in from the edge, with loose limits, because scaling and JPEG
  // both shift colours a little.
  for (const QPoint at : {QPoint(2, 2), QPoint(PackPictureSide - 3, PackPictureSide - 3)}) {
    EXPECT_GT(qRed(square.pixel(at)), 200) << "only the red middle is left";
    EXPECT_LT(qBlue(square.pixel(at)), 60);
  }

  const std::filesystem::path notes = folder.path() / "notes.txt";
  // The temporary stream closes at the end of the statement, so the text is on disk before it is
  // read as a picture.
  std::ofstream(notes) << "no picture";
  const QString text = QString::fromStdString(notes.string());
  EXPECT_FALSE(ownPlayerPicture(text, PlayerPicture{}, error));
  EXPECT_FALSE(error.empty());
}

TEST_F(ChildrenInTheWindow, TheAnswersWithoutANameGoToTheChildShown) {
  // Written before the window opens, so the first load already has something to give away.
  addNamelessAnswer();
  auto window = open("Anna");
  ASSERT_TRUE(window->giveNamelessButton().isEnabled());
  window->giveNamelessButton().click();
  EXPECT_EQ(window->grid().cell(2, 2).text(), "1");
  EXPECT_EQ(window->grid().cell(8, 9).text(), "1");
  EXPECT_EQ(chooserItems(*window), (QStringList{"Anna", "Émile", "Zoe"}));
  // Once the answers are Anna's nothing nameless is left, so the button goes off and the chooser
  // has no entry for it.
  EXPECT_FALSE(window->giveNamelessButton().isEnabled());
  EXPECT_FALSE(reader()->hasNamelessAnswers());
}

TEST_F(ChildrenInTheWindow, ARemovedChildLeavesACopyAndTheWindowSaysWhere) {
  auto window = open("Anna");
  QStringList asked;
  bool goAhead = false;
  window->confirmRemove = [&](const QString& name) {
    asked << name;
    // Read at each click through the reference: the first click is refused and the second goes
    // ahead.
    return goAhead;
  };
  window->removeChildButton().click();
  EXPECT_EQ(children().size(), 3U) << "kept when cancelled";
  EXPECT_TRUE(window->savedNote().isHidden());

  goAhead = true;
  window->removeChildButton().click();
  EXPECT_EQ(asked, (QStringList{"Anna", "Anna"}));
  EXPECT_EQ(children(), (std::vector<std::string>{"Zoe", "Émile"}));
  // Named from the child and the day on the window's clock, and placed beside the record.
  const std::filesystem::path copy = folder.path() / "Anna-2026-12-14.sqlite";
  ASSERT_TRUE(std::filesystem::exists(copy));
  EXPECT_EQ(window->savedNote().text(),
            "Anna is removed. The copy of the answers is " + QString::fromStdString(copy.string()));
  EXPECT_FALSE(window->savedNote().isHidden());
  // The nameless entry is listed after the removal although no such answers were added.
  EXPECT_EQ(chooserItems(*window), (QStringList{"Émile", "Zoe", "without a name"}));
  EXPECT_EQ(window->grid().cell(8, 9).text(), "");
  // The copy is a record in its own right and still holds the removed child's answer under her
  // name.
  EXPECT_EQ(fact(ProgressRecord::openForReading(copy, "Anna")->facts(), 8, 9).answers, 1);
}

}  // namespace
}  // namespace zorvik::testing
