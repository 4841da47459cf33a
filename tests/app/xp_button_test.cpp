// How the board's buttons turn mouse and keyboard gestures into clicks.

#include "widgets/xp_button.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <ostream>

namespace zorvik {
namespace {

void sendMouse(XpButton& button, QEvent::Type type, Qt::MouseButton which, QPoint at) {
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : which;
  QMouseEvent event(type, at, button.mapToGlobal(at), which, held, Qt::NoModifier);
  QApplication::sendEvent(&button, &event);
}

void press(XpButton& b, Qt::MouseButton which) {
  sendMouse(b, QEvent::MouseButtonPress, which, b.rect().center());
}
void release(XpButton& b, Qt::MouseButton which, QPoint at) {
  sendMouse(b, QEvent::MouseButtonRelease, which, at);
}
void click(XpButton& b, Qt::MouseButton which) {
  press(b, which);
  release(b, which, b.rect().center());
}
// What Qt delivers for a double click: the second press comes as a press and a double-click event.
void doubleClick(XpButton& b, Qt::MouseButton which) {
  click(b, which);
  press(b, which);
  sendMouse(b, QEvent::MouseButtonDblClick, which, b.rect().center());
  release(b, which, b.rect().center());
}

struct Gesture {
  const char* name;
  std::function<void(XpButton&)> perform;
  int clicks;
};

void PrintTo(const Gesture& gesture, std::ostream* out) { *out << gesture.name; }

class XpButtonTest : public ::testing::TestWithParam<Gesture> {
 protected:
  void SetUp() override {
    button.setGeometry(10, 10, 73, 51);
    host.resize(100, 100);
    host.show();
    button.setFocus();
  }

  int clicksOf(const std::function<void(XpButton&)>& gesture) {
    QSignalSpy clicks(&button, &XpButton::clicked);
    gesture(button);
    return static_cast<int>(clicks.count());
  }

  QWidget host;
  XpButton button{&host};
};

TEST_P(XpButtonTest, TurnsGesturesIntoClicks) {
  EXPECT_EQ(clicksOf(GetParam().perform), GetParam().clicks);
}

INSTANTIATE_TEST_SUITE_P(
    Gestures, XpButtonTest,
    ::testing::Values(
        Gesture{"LeftClick", [](XpButton& b) { click(b, Qt::LeftButton); }, 1},
        Gesture{"LeftReleasedOutside",
                [](XpButton& b) {
                  press(b, Qt::LeftButton);
                  release(b, Qt::LeftButton, QPoint(b.width() + 5, 5));
                },
                0},
        Gesture{"DoubleClickIsTwoClicks", [](XpButton& b) { doubleClick(b, Qt::LeftButton); }, 2},
        Gesture{"RightClick", [](XpButton& b) { click(b, Qt::RightButton); }, 0},
        Gesture{"RightDoubleClick", [](XpButton& b) { doubleClick(b, Qt::RightButton); }, 0},
        Gesture{"Space", [](XpButton& b) { QTest::keyClick(&b, Qt::Key_Space); }, 1},
        Gesture{"Return", [](XpButton& b) { QTest::keyClick(&b, Qt::Key_Return); }, 1},
        Gesture{"KeypadEnter", [](XpButton& b) { QTest::keyClick(&b, Qt::Key_Enter); }, 1},
        // The Enter that closed a message box comes up on the cell that got the focus back.
        Gesture{"SpaceReleasedOnly", [](XpButton& b) { QTest::keyRelease(&b, Qt::Key_Space); }, 0},
        Gesture{"OtherKey", [](XpButton& b) { QTest::keyClick(&b, Qt::Key_A); }, 0}),
    [](const ::testing::TestParamInfo<Gesture>& info) { return std::string(info.param.name); });

// The second click of a double click is judged on the press, like the first
// click of a double click on a real button, not when the button comes up.
TEST_F(XpButtonTest, TheSecondPressOfADoubleClickClicksAtOnce) {
  QSignalSpy clicks(&button, &XpButton::clicked);
  click(button, Qt::LeftButton);
  press(button, Qt::LeftButton);
  sendMouse(button, QEvent::MouseButtonDblClick, Qt::LeftButton, button.rect().center());
  EXPECT_EQ(clicks.count(), 2);
  release(button, Qt::LeftButton, button.rect().center());
  EXPECT_EQ(clicks.count(), 2);
}

// A cell hidden by its blink, or shrunk to nothing by the reveal, must not be answered.
TEST_F(XpButtonTest, HiddenOrShrunkToNothingTakesNoClick) {
  const std::function<void(XpButton&)> unclickable[] = {
      [](XpButton& b) { b.hide(); },
      [](XpButton& b) { b.resize(0, 51); },
      [](XpButton& b) { b.resize(51, 0); },
  };
  for (const auto& makeUnclickable : unclickable) {
    button.show();
    button.resize(73, 51);
    makeUnclickable(button);
    EXPECT_EQ(clicksOf([](XpButton& b) { click(b, Qt::LeftButton); }), 0);
    EXPECT_EQ(clicksOf([](XpButton& b) { QTest::keyClick(&b, Qt::Key_Space); }), 0);
  }
}

}  // namespace
}  // namespace zorvik
