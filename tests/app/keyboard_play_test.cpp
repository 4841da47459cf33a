// Play by keyboard beside the Tab order: a typed number and Enter answer as a
// click on the cell that carries it, the arrows go by rows and columns,
// Enter presses Next while the message shows; the focus stays where the child
// can play on, and the ring shows only while the keyboard is in use.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>

#include "board_view/game_window.h"
#include "tests/support/test_window.h"
#include "widgets/xp_button.h"

namespace zorvik {
namespace {

class KeyboardPlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window.formCreate();
    window.showCentred();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }

  XpButton* cell(int number) {
    return window.findChild<XpButton*>(QStringLiteral("xpButton%1").arg(number));
  }
  QWidget* control(const char* name) { return window.findChild<QWidget*>(name); }
  QWidget* focused() { return QApplication::focusWidget(); }

  int answer() {
    const std::string& question = form.Panel[QuestionPanel].caption;
    return (question[0] - '0') * (question[4] - '0');
  }

  int cellCarrying(int number) {
    for (int c = 1; c <= CellCount; ++c) {
      if (form.xpButton[c].caption == std::to_string(number)) return c;
    }
    return 0;
  }

  void type(const QString& keys) {
    for (QChar key : keys) QTest::keyClick(focused(), key.toLatin1());
  }
  void press(Qt::Key key) { QTest::keyClick(focused(), key); }

  unsigned judged() { return form.State.RightCount + form.State.WrongCount; }

  testing::TestWindow test;
  GameWindow& window = test.window;
  TForm1& form = test.form;
};

TEST_F(KeyboardPlayTest, TheQuestionHasTheFocusAtStartAndAfterEveryAnswer) {
  EXPECT_EQ(focused(), control("Panel1"));
  press(Qt::Key_Right);
  ASSERT_EQ(focused(), cell(1));
  press(Qt::Key_Space);
  EXPECT_EQ(judged(), 1u);
  EXPECT_EQ(focused(), control("Panel1"));
  // Space on the question answers nothing.
  press(Qt::Key_Space);
  EXPECT_EQ(judged(), 1u);
}

TEST_F(KeyboardPlayTest, ATypedNumberAndEnterAnswerWithTheCellThatCarriesIt) {
  const int right = answer();
  type(QString::number(right));
  press(Qt::Key_Return);
  EXPECT_EQ(form.State.RightCount, 1u);
  EXPECT_EQ(form.xpButton[cellCarrying(right)].captionColor, colors::JudgedRight);

  // No visible cell carries 99: nothing is answered, and what was typed is gone.
  type("99");
  press(Qt::Key_Return);
  EXPECT_EQ(judged(), 1u);
  type(QString::number(answer()));
  press(Qt::Key_Escape);
  press(Qt::Key_Return);
  EXPECT_EQ(judged(), 1u);
}

// A number typed while its cell is hidden by the blink of a wrong answer is
// not lost: it answers as the cell shows again, as a click would then.
TEST_F(KeyboardPlayTest, ANumberTypedWhileItsCellBlinksAnswersOnceTheCellShows) {
  const int right = answer();
  const int blinking = cellCarrying(right);
  window.runHandler([this, blinking] {
    form.xpButton[blinking].captionColor = colors::JudgedWrong;
    form.xpButton[blinking].visible = false;
  });
  type(QString::number(right));
  press(Qt::Key_Return);
  EXPECT_EQ(judged(), 0u);
  window.runHandler([this, blinking] { form.xpButton[blinking].visible = true; });
  QCoreApplication::processEvents();
  EXPECT_EQ(form.State.RightCount, 1u);

  // Another key in between lets the number go.
  const int next = answer();
  const int nextCell = cellCarrying(next);
  window.runHandler([this, nextCell] {
    form.xpButton[nextCell].captionColor = colors::JudgedWrong;
    form.xpButton[nextCell].visible = false;
  });
  type(QString::number(next));
  press(Qt::Key_Return);
  press(Qt::Key_Right);
  window.runHandler([this, nextCell] { form.xpButton[nextCell].visible = true; });
  QCoreApplication::processEvents();
  EXPECT_EQ(form.State.RightCount, 1u);
}

TEST_F(KeyboardPlayTest, EscapeWithNothingTypedIsLeftToTheWindow) {
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(focused(), &escape);
  EXPECT_FALSE(escape.isAccepted());
}

// The table's nine numbers stand in the board's middle, 1 2 3 / 4 5 6 / 7 8 9.
TEST_F(KeyboardPlayTest, TheArrowsGoByRowsAndColumnsAsTheBoardLooks) {
  form.xpButton[5].visible = false;
  window.runHandler([] {});
  press(Qt::Key_Down);
  EXPECT_EQ(focused(), cell(1)) << "from the question into the board's first number";
  press(Qt::Key_Right);
  EXPECT_EQ(focused(), cell(2));
  press(Qt::Key_Down);
  EXPECT_EQ(focused(), cell(8)) << "a hidden cell is passed over";
  press(Qt::Key_Down);
  EXPECT_EQ(focused(), cell(8)) << "the bottom row of numbers keeps the focus";
  press(Qt::Key_Left);
  EXPECT_EQ(focused(), cell(7));
  press(Qt::Key_Left);
  EXPECT_EQ(focused(), cell(6)) << "back to the end of the row above, past the blank ring";
  press(Qt::Key_Up);
  EXPECT_EQ(focused(), cell(3));
}

TEST_F(KeyboardPlayTest, WhileTheMessageShowsItHasTheFocusAndEnterPressesNext) {
  window.runHandler([this] {
    form.Memo1.lines = {"Mistakes!", "Back to the table of 2"};
    form.Memo1.visible = true;
  });
  EXPECT_EQ(focused(), control("Memo1"));
  int nextClicks = 0;
  QObject::connect(cell(NextButton), &XpButton::clicked, [&nextClicks] { ++nextClicks; });
  press(Qt::Key_Right);
  press(Qt::Key_Return);
  EXPECT_EQ(nextClicks, 1);
  EXPECT_EQ(judged(), 0u);
}

// The ring is drawn the moment a key is pressed, and gone with the next mouse press.
TEST_F(KeyboardPlayTest, TheFocusRingShowsOnlyWhileTheKeyboardIsInUse) {
  XpButton& first = *cell(1);
  first.setFocus();
  const QImage byMouse = first.grab().toImage();
  press(Qt::Key_Shift);
  const QImage byKeyboard = first.grab().toImage();
  EXPECT_NE(byKeyboard, byMouse);
  QTest::mousePress(control("Panel10"), Qt::LeftButton);
  EXPECT_EQ(first.grab().toImage(), byMouse);
}

}  // namespace
}  // namespace zorvik
