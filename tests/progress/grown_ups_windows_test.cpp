// What every grown-ups' window shares, offscreen: the keys that close it, the
// question before anything is thrown away, and the optional lock.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "own_media/own_media.h"
#include "pictures_view/pictures_window.h"
#include "progress_view/class_window.h"
#include "progress_view/grown_up_gate.h"
#include "progress_view/progress_window.h"
#include "settings/grown_ups_lock_setting.h"
#include "tests/progress/record_helpers.h"
#include "tests/support/fakes.h"
#include "tests/support/temp_folder.h"

namespace zorvik::testing {
namespace {

// Hands the next modal dialog to `answer` as soon as it shows.
void onNextDialog(std::function<void(QWidget& dialog)> answer) {
  // Call this before the click that opens the dialog: a modal dialog holds that click until it
  // closes, so only a timer running in the dialog's own event loop can reach it.
  auto* look = new QTimer;
  QObject::connect(look, &QTimer::timeout, [look, answer] {
    QWidget* dialog = QApplication::activeModalWidget();
    // Nothing modal is up yet, so the next tick, 5 ms later, looks again.
    if (!dialog) return;
    // Stopped before `answer` runs, since a key click handled in there may let events through and
    // a further tick would answer the same dialog twice.
    look->stop();
    // The timer is still emitting its signal here, so it is deleted later, from the event loop,
    // and not on the spot.
    look->deleteLater();
    answer(*dialog);
  });
  look->start(5);
}

// A grown-up's file of their own for picture 4.
DecodedImage grey(int side) {
  // Four bytes a pixel, all 128: grey(64) fills 64 * 64 * 4 = 16384 bytes.
  return {
      side, side, std::vector<std::uint8_t>(static_cast<std::size_t>(side * side * 4), 128), {}};
}

class GrownUpsWindows : public ::testing::Test {
 protected:
  // Every test starts with one answer of Anna's on disk. The record is a temporary, closed at the
  // end of the statement, before a window opens the file.
  void SetUp() override {
    ProgressRecord::openForWriting(file, "Anna", [](auto&) {})->add(answer(8, 9, 72, 900, Now));
  }
  // The setting lives outside the fixture, so a test that leaves the lock on would otherwise pass
  // it on to the next one.
  void TearDown() override { setGrownUpsLockSetting(false); }
  std::unique_ptr<ProgressWindow> progressWindow() {
    auto window = std::make_unique<ProgressWindow>(ProgressRecord::openForReading(file, "Anna"),
                                                   Language::English);
    // The clock is fixed at the moment of the recorded answer. The lambda holds the fixture, so
    // the window must go before it does, as a local of the test.
    window->now = [this] { return Now; };
    window->reload(Now);
    return window;
  }
  std::unique_ptr<PicturesWindow> picturesWindow() {
    return std::make_unique<PicturesWindow>(places, sounds, Language::English);
  }
  // Opens the file afresh, so the count comes from the disk and not from what a window has loaded.
  std::int64_t answersOfAnna() {
    return fact(ProgressRecord::openForReading(file, "Anna")->facts(), 8, 9).answers;
  }

  const std::int64_t Now = QDateTime(QDate(2026, 12, 14), QTime(12, 0)).toMSecsSinceEpoch();
  // Declared before `file` and `places`, which are built from its path: members are initialised in
  // the order they are declared.
  TempFolder folder;
  std::filesystem::path file = folder.path() / "progress.sqlite";
  MediaPlaces places{std::nullopt, folder.path() / "own", {}};
  RecordingSounds sounds;
};

TEST_F(GrownUpsWindows, CloseWithCtrlQCtrlWAndEscape) {
  const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
      {Qt::Key_Q, Qt::ControlModifier},
      {Qt::Key_W, Qt::ControlModifier},
      {Qt::Key_Escape, Qt::NoModifier},
  };
  for (const auto& [key, modifiers] : keys) {
    // Fresh windows for each key, as the key before has closed the last ones: three keys on three
    // windows make nine closings.
    auto progress = progressWindow();
    auto pictures = picturesWindow();
    ClassWindow classWindow(Language::English);
    for (QWidget* window :
         std::initializer_list<QWidget*>{progress.get(), pictures.get(), &classWindow}) {
      window->show();
      window->activateWindow();
      // Qt matches a window's shortcuts against the active window, so a key sent earlier could be
      // lost.
      ASSERT_TRUE(QTest::qWaitForWindowActive(window));
      QTest::keyClick(window, key, modifiers);
      EXPECT_FALSE(window->isVisible()) << window->metaObject()->className() << " "
                                        << QKeySequence(key | modifiers).toString().toStdString();
    }
  }
}

// The real questions: each names what goes, and Enter or Escape, pressed at
// once, keeps it and leaves the window open.
TEST_F(GrownUpsWindows, EveryQuestionBeforeThrowingAwayDefaultsToCancel) {
  // Stored before the pictures window is built, so its tile for picture 4 has an own picture to
  // give up.
  OwnMedia(places).setPicture(4, grey(64));
  ASSERT_TRUE(OwnMedia(places).hasOwnPicture(4));
  auto progress = progressWindow();
  auto pictures = picturesWindow();
  // The button is found by its English text. Should the wording change, this stays null and the
  // assertion below ends the test before the pointer is used.
  QPushButton* useTheGames = nullptr;
  for (QPushButton* button : pictures->tile(4).findChildren<QPushButton*>()) {
    if (button->text() == "Use the game's again") useTheGames = button;
  }
  ASSERT_TRUE(useTheGames);
  const struct {
    const char* what;
    QWidget* window;
    QPushButton* button;
    QString names;
  } actions[] = {
      {"forget", progress.get(), &progress->forgetButton(), "Forget every answer of Anna?"},
      {"remove", progress.get(), &progress->removeChildButton(), "Remove Anna and every answer"},
      {"use the game's", pictures.get(), useTheGames, "Put the game's picture 4 back"},
  };
  // Six rounds on the same two windows. Each counts on the one before having changed nothing, so a
  // single wrong default also fails the rounds after it.
  for (const auto& action : actions) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
      action.window->show();
      action.window->activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(action.window));
      // The lambda may fill these by reference because click() returns only after the dialog has
      // closed, while both are still in scope.
      QString asked;
      QString defaultButton;
      onNextDialog([&](QWidget& dialog) {
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        ASSERT_TRUE(box);
        asked = box->text();
        // With no default button the text stays empty, which fails the comparison with "Cancel"
        // instead of following a null pointer.
        defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
        QTest::keyClick(box, key);
      });
      action.button->click();
      EXPECT_TRUE(asked.startsWith(action.names)) << action.what << ": " << asked.toStdString();
      EXPECT_EQ(defaultButton, "Cancel") << action.what;
      EXPECT_TRUE(action.window->isVisible()) << action.what << ": the dialog took the key";
      EXPECT_EQ(answersOfAnna(), 1) << action.what;
      EXPECT_TRUE(OwnMedia(places).hasOwnPicture(4)) << action.what;
    }
  }
  // Takes the place of the dialog and agrees for picture 4 alone, so a wrong number passed by the
  // window would leave the file there and fail the test.
  pictures->confirmUseTheGames = [](int pictureNo) { return pictureNo == 4; };
  useTheGames->click();
  EXPECT_FALSE(OwnMedia(places).hasOwnPicture(4)) << "once confirmed";
}

TEST_F(GrownUpsWindows, TheLockIsOffUntilSwitchedOnInTheParentsWindow) {
  auto window = progressWindow();
  EXPECT_FALSE(grownUpsLockSetting());
  EXPECT_FALSE(window->lockSwitch().isChecked());
  window->lockSwitch().click();
  EXPECT_TRUE(grownUpsLockSetting());
  EXPECT_TRUE(progressWindow()->lockSwitch().isChecked()) << "a window opened later shows it on";
  window->lockSwitch().click();
  EXPECT_FALSE(grownUpsLockSetting());

  QStringList said;
  window->showProblem = [&said](const QString&, const QString& text) { said << text; };
  // A returned text means the change failed, an empty optional that it was made. The switch was
  // off, so the refused click has to bring it back to off.
  window->setLock = [](bool) { return std::optional<std::string>("the disk is full"); };
  window->lockSwitch().click();
  EXPECT_FALSE(window->lockSwitch().isChecked()) << "the switch shows the setting in force";
  EXPECT_EQ(said, QStringList{"The change could not be made: the disk is full"});
}

TEST_F(GrownUpsWindows, TheQuestionOpensOnlyForTheProductAndAsksAnotherAfterAWrongOne) {
  GrownUpGate gate(Language::English, std::mt19937(3));
  gate.show();
  // A copy, as the gate puts another question in its place after the wrong answer.
  const GrownUpQuestion first = gate.question();
  EXPECT_EQ(gate.questionLabel().text(),
            QString("This window is for grown-ups. How much is %1 × %2?")
                .arg(first.factorA)
                .arg(first.factorB));
  EXPECT_TRUE(gate.wrongNote().isHidden());
  QTest::keyClicks(&gate.answer(), QString::number(first.factorA * first.factorB + 1));
  QTest::keyClick(&gate.answer(), Qt::Key_Return);
  EXPECT_FALSE(gate.wrongNote().isHidden());
  // Rejected is also a dialog's result before it is finished, so the check that the gate is still
  // visible is what shows it was not closed.
  EXPECT_EQ(gate.result(), QDialog::Rejected);
  EXPECT_TRUE(gate.isVisible());
  EXPECT_EQ(gate.answer().text(), "");

  // Read again from the gate: the number typed next must fit the question now on show.
  const GrownUpQuestion second = gate.question();
  QTest::keyClicks(&gate.answer(), QString::number(second.factorA * second.factorB));
  QTest::keyClick(&gate.answer(), Qt::Key_Return);
  EXPECT_EQ(gate.result(), QDialog::Accepted);
}

TEST_F(GrownUpsWindows, WithTheLockOnGivingUpTheQuestionOpensNothing) {
  EXPECT_TRUE(grownUpMayOpen(Language::English)) << "off: no question";
  ASSERT_FALSE(setGrownUpsLockSetting(true));
  for (const Qt::Key key : {Qt::Key_Escape}) {
    onNextDialog([key](QWidget& dialog) {
      EXPECT_TRUE(qobject_cast<GrownUpGate*>(&dialog));
      QTest::keyClick(&dialog, key);
    });
    EXPECT_FALSE(grownUpMayOpen(Language::English));
  }
  // The second way in: the answer is set as text and the button clicked, where the test above
  // pressed Return.
  onNextDialog([](QWidget& dialog) {
    auto& gate = static_cast<GrownUpGate&>(dialog);
    gate.answer().setText(QString::number(gate.question().factorA * gate.question().factorB));
    gate.openButton().click();
  });
  EXPECT_TRUE(grownUpMayOpen(Language::English));
}

}  // namespace
}  // namespace zorvik::testing
