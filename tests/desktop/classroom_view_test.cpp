// The classroom view on a 1920 x 1080 screen: the whole window scaled up to
// fill it, the cells where the scale puts them and answering there, and F11
// and Escape switching between it and the normal window, and Ctrl+Q closing
// the game from either.

#include "board_view/classroom_view.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>

#include "tests/support/test_window.h"

namespace zorvik {
namespace {

class ClassroomViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window.formCreate();
    window.showCentred();
    normalSize = window.size();
  }

  // Where a point of the window lands on the screen, worked out from the
  // window's size and the screen's alone.
  QPoint onScreen(QPoint inWindow) const {
    const QSizeF screen = window.screen()->size();
    const qreal scale =
        std::min(screen.width() / normalSize.width(), screen.height() / normalSize.height());
    const QPointF margin = (QPointF(screen.width(), screen.height()) -
                            QPointF(normalSize.width(), normalSize.height()) * scale) /
                           2;
    return (margin + QPointF(inWindow) * scale).toPoint();
  }

  QWidget* cell(int number) {
    return window.findChild<QWidget*>(QStringLiteral("xpButton%1").arg(number));
  }

  QPoint cellCentre(int number) {
    return cell(number)->mapTo(&window, cell(number)->rect().center());
  }

  int answers() const { return test.form.Gauge1.progress() + test.form.Gauge2.progress(); }

  testing::TestWindow test;
  GameWindow& window = test.window;
  ClassroomView view{window};
  QSize normalSize;
};

TEST_F(ClassroomViewTest, FillsTheScreenWithTheWholeWindowScaledUp) {
  view.enter();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  EXPECT_TRUE(view.isFullScreen());
  EXPECT_EQ(view.size(), QSize(1920, 1080));
  // 1080 / 480: the height decides.
  EXPECT_DOUBLE_EQ(view.windowScale(), 1080.0 / normalSize.height());
  // The layout itself is untouched.
  EXPECT_EQ(window.size(), normalSize);
  EXPECT_EQ(cell(1)->geometry(), QRect(80, 119, 73, 73));

  // The background is decoded again at the screen's own pixels.
  auto* background = window.findChild<PictureView*>(QStringLiteral("Image2"));
  background->finishDecoding();
  EXPECT_DOUBLE_EQ(background->image().devicePixelRatio(), view.windowScale());
  EXPECT_EQ(background->image().size(), (QSizeF(378, 462) * view.windowScale()).toSize());

  // The rest of the screen is the window's own blue.
  const QImage shown = view.grab().toImage();
  EXPECT_EQ(shown.pixelColor(5, 540), QColor(0x15, 0x8A, 0xFF));
  EXPECT_EQ(shown.pixelColor(1914, 540), QColor(0x15, 0x8A, 0xFF));
}

TEST_F(ClassroomViewTest, AClickWhereTheScalePutsACellAnswersIt) {
  view.enter();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(100, 540));
  EXPECT_EQ(answers(), 0) << "the letterbox beside the window takes no answer";

  for (int number : {1, 5, 9}) {
    SCOPED_TRACE(number);
    const int before = answers();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, onScreen(cellCentre(number)));
    EXPECT_EQ(answers(), before + 1);
  }
}

TEST_F(ClassroomViewTest, TheLanguageMenuAnswersWhereTheScalePutsIt) {
  view.enter();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  QMenuBar* bar = window.menuBar();
  const QRect english = bar->actionGeometry(window.findChild<QAction*>(QStringLiteral("EN1")));
  QTest::mouseClick(view.viewport(), Qt::LeftButton, {},
                    onScreen(bar->mapTo(&window, english.center())));
  EXPECT_TRUE(test.form.EN1.isDefault);
  EXPECT_FALSE(test.form.UA1.isDefault);
}

TEST_F(ClassroomViewTest, F11SwitchesAndEscapeReturnsToTheNormalWindow) {
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  QTest::keyClick(&window, Qt::Key_F11);
  ASSERT_TRUE(view.isOn());
  ASSERT_TRUE(QTest::qWaitForWindowActive(&view));

  QTest::keyClick(view.viewport(), Qt::Key_Escape);
  EXPECT_FALSE(view.isOn());
  EXPECT_FALSE(view.isVisible());
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(window.graphicsProxyWidget(), nullptr);
  EXPECT_EQ(window.size(), normalSize);

  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  QTest::keyClick(&window, Qt::Key_F11);
  ASSERT_TRUE(view.isOn());
  ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
  QTest::keyClick(view.viewport(), Qt::Key_F11);
  EXPECT_FALSE(view.isOn());
}

// The game's window hears of it as when it is closed itself, and the
// application ends, as no window of it is left on the screen.
TEST_F(ClassroomViewTest, ClosingTheFullScreenClosesTheGame) {
  struct CloseWatcher : QObject {
    int closes = 0;
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Close) ++closes;
      return false;
    }
  } watcher;
  window.installEventFilter(&watcher);
  view.enter();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  view.close();
  EXPECT_EQ(watcher.closes, 1);
  EXPECT_EQ(window.graphicsProxyWidget(), nullptr);
  for (const QWindow* shown : QGuiApplication::topLevelWindows()) {
    EXPECT_FALSE(shown->isVisible()) << shown->objectName().toStdString();
  }
  window.removeEventFilter(&watcher);
}

// Ctrl+Q, the desktop's Quit, from the normal window and from the full screen.
TEST_F(ClassroomViewTest, CtrlQClosesTheGameFromEitherView) {
  for (const bool fullScreen : {false, true}) {
    SCOPED_TRACE(fullScreen ? "full screen" : "normal window");
    window.showCentred();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QWidget* shown = &window;
    if (fullScreen) {
      view.enter();
      ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
      shown = view.viewport();
    }
    QTest::keyClick(shown, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(view.isOn());
    for (const QWindow* left : QGuiApplication::topLevelWindows()) {
      EXPECT_FALSE(left->isVisible()) << left->objectName().toStdString();
    }
  }
}

// Back in the normal window, closing it ends the game as it did before the
// classroom view: by Ctrl+Q or by the window's close button, after F11 or
// Escape, no hidden window is left to keep the program running.
TEST_F(ClassroomViewTest, TheGameEndsWhenItsWindowClosesAfterTheClassroomView) {
  struct Case {
    const char* name;
    Qt::Key leave;
    std::function<void()> close;
  };
  const Case cases[] = {
      {"Escape, then Ctrl+Q", Qt::Key_Escape,
       [&] { QTest::keyClick(&window, Qt::Key_Q, Qt::ControlModifier); }},
      // What the platform does when the window manager's close button asks.
      {"F11, then the close button", Qt::Key_F11, [&] { window.windowHandle()->close(); }},
  };
  for (const Case& tried : cases) {
    SCOPED_TRACE(tried.name);
    window.showCentred();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_F11);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    QTest::keyClick(view.viewport(), tried.leave);
    ASSERT_FALSE(view.isOn());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    QTimer::singleShot(0, &window, tried.close);
    // Only so that a game that keeps running fails here instead of hanging.
    QTimer stillRunning;
    stillRunning.callOnTimeout([] { QCoreApplication::exit(1); });
    stillRunning.start(10'000);
    EXPECT_EQ(QCoreApplication::exec(), 0);
  }
}

}  // namespace
}  // namespace zorvik
