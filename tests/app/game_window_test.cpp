// The window as the player meets it: where everything stands, how the game's
// data reaches the widgets, and how errors, links and the language menu behave.

#include "board_view/game_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <cstdlib>
#include <stdexcept>
#include <utility>
#include <vector>

#include "media_folder/media_folder.h"
#include "tests/support/test_window.h"

namespace zorvik {
namespace {

using Box = std::pair<QString, QString>;

// Each test drives one window built on the shared test doubles. A test changes the form inside
// runHandler, whose closing sync carries the change to the widgets, and then reads the widgets
// rather than the form.
class GameWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Errors land in boxes instead of opening a dialog, which would hold up the test until
    // somebody closed it. The recorder is in place before formCreate runs.
    window.setErrorBox(
        [this](const QString& caption, const QString& text) { boxes.emplace_back(caption, text); });
    window.formCreate();
  }

  // Finds a child by object name and widget type together, so a name on a widget of another class
  // counts as missing. A miss is recorded as a failure, yet null is still returned and the test
  // runs on.
  template <typename Widget = QWidget>
  Widget* control(const char* name) {
    auto* widget = window.findChild<Widget*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }

  XpButton* cell(int number) {
    return control<XpButton>(qPrintable(QString("xpButton%1").arg(number)));
  }

  // Must stay above the references below: members are initialised in the order they are declared,
  // and those bind to parts of this object.
  testing::TestWindow test;
  GameWindow& window = test.window;
  TForm1& form = test.form;
  testing::RecordingSounds& sounds = test.sounds;
  std::vector<Box> boxes;
};

TEST_F(GameWindowTest, OpensCentredWithAFixedClientAreaAndNoMaximiseButton) {
  window.showCentred();
  // Within the frame's few pixels, which the desktop only adds once the window is shown.
  const QPoint offCentre =
      window.frameGeometry().center() - window.screen()->availableGeometry().center();
  EXPECT_LE(std::abs(offCentre.x()), 4);
  EXPECT_LE(std::abs(offCentre.y()), 4);
  EXPECT_EQ(window.centralWidget()->size(), QSize(378, 462));
  // Equal minimum and maximum sizes are what keeps the window from being resized.
  EXPECT_EQ(window.minimumSize(), window.maximumSize());
  EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_EQ(window.windowTitle(), "Zorvik 2.0");
}

TEST_F(GameWindowTest, ShowsTheBuiltInBackgroundAndIcon) {
  control<BackgroundPicture>("Image2")->finishDecoding();
  const QImage& background = control<BackgroundPicture>("Image2")->image();
  // The picture is measured in device pixels: 378 x 462 at a ratio of 1, 756 x 924 at a ratio of
  // 2.
  EXPECT_EQ(background.size(), QSize(378, 462) * background.devicePixelRatio());
  EXPECT_FALSE(window.windowIcon().isNull());
}

TEST_F(GameWindowTest, EveryCellStandsInItsPlaceAfterFormCreate) {
  // The empty first entry makes the index equal the cell number. Cells 1 to 9 are the middle
  // squares, 10 to 13 the corners, 14 to 19 the top and bottom edges, 20 to 25 the sides. Cell 5
  // is one step of 73 right and down from cell 1: 80 + 73 = 153 and 119 + 73 = 192. The bottom
  // edge is numbered middle, left, right, so its entries are not in order of x.
  const QRect places[] = {{},
                          {80, 119, 73, 73},
                          {153, 119, 73, 73},
                          {226, 119, 73, 73},
                          {80, 192, 73, 73},
                          {153, 192, 73, 73},
                          {226, 192, 73, 73},
                          {80, 265, 73, 73},
                          {153, 265, 73, 73},
                          {226, 265, 73, 73},
                          {29, 68, 51, 51},
                          {299, 68, 51, 51},
                          {29, 338, 51, 51},
                          {299, 338, 51, 51},
                          {80, 68, 73, 51},
                          {153, 68, 73, 51},
                          {226, 68, 73, 51},
                          {153, 338, 73, 51},
                          {80, 338, 73, 51},
                          {226, 338, 73, 51},
                          {29, 119, 51, 73},
                          {29, 192, 51, 73},
                          {29, 265, 51, 73},
                          {299, 119, 51, 73},
                          {299, 192, 51, 73},
                          {299, 265, 51, 73},
                          {133, 393, 113, 30}};
  for (int number = 1; number <= NextButton; ++number) {
    EXPECT_EQ(cell(number)->geometry(), places[number]) << "xpButton" << number;
    // isHidden tells whether the cell itself was hidden, so it can be asked without showing the
    // window; isVisible would also depend on the parents.
    EXPECT_FALSE(cell(number)->isHidden()) << "xpButton" << number;
  }
  EXPECT_EQ(cell(1)->caption(), "10");
  EXPECT_EQ(cell(10)->caption(), "");
  EXPECT_EQ(control("Image1")->geometry(), QRect(29, 68, 320, 320));
  EXPECT_EQ(control("Panel1")->geometry(), QRect(49, 25, 282, 41));
  // The message area lies wholly within the question panel, 64 to 327 inside 49 to 331 across and
  // 28 to 65 inside 25 to 66 down, so it has to start hidden or it would cover the question.
  EXPECT_EQ(control("Memo1")->geometry(), QRect(64, 28, 263, 37));
  EXPECT_TRUE(control("Memo1")->isHidden());
  EXPECT_EQ(control("Gauge2")->geometry(), QRect(353, 68, 22, 322));
  EXPECT_EQ(control("Panel10")->geometry(), QRect(248, 3, 52, 20));
}

TEST_F(GameWindowTest, TabVisitsTheQuestionTheCellsThenTheMessageAreaThenNext) {
  form.Memo1.visible = true;
  // The line above changed only the form; an empty handler is enough to bring on the sync that
  // shows the message area.
  window.runHandler([] {});
  window.showCentred();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

  std::vector<QWidget*> expected{control("Panel1")};
  for (int number = 1; number <= CellCount; ++number) expected.push_back(cell(number));
  expected.push_back(control("Memo1"));
  expected.push_back(cell(NextButton));
  // The question is expected a second time, to prove that Tab wraps round from Next to the start.
  expected.push_back(control("Panel1"));

  control("Panel1")->setFocus();
  std::vector<QWidget*> visited{QApplication::focusWidget()};
  // Bounded by the expected length, so the loop ends even if the focus gets stuck on one control.
  while (visited.size() < expected.size()) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visited.push_back(QApplication::focusWidget());
  }
  EXPECT_EQ(visited, expected);
}

TEST_F(GameWindowTest, AFocusedCellThatBlinksOutHandsTheFocusToTheQuestion) {
  window.showCentred();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  cell(1)->setFocus();
  // Two handlers are needed, as each ends with its own sync. Hiding and showing within one handler
  // would leave the widget untouched, and the focus would never move.
  window.runHandler([this] { form.xpButton[1].visible = false; });
  window.runHandler([this] { form.xpButton[1].visible = true; });
  EXPECT_EQ(QApplication::focusWidget(), control("Panel1"));
}

TEST_F(GameWindowTest, WhatAHandlerChangesReachesTheWidgets) {
  // Taken before the change, to show below that a longer caption widens the label to the right
  // while its corner stays put.
  const QPoint labelCorner = control("Label6")->pos();
  const int labelWidth = control("Label6")->width();

  window.runHandler([this] {
    form.xpButton[5].caption = "42";
    form.xpButton[5].captionColor = colors::JudgedWrong;
    form.xpButton[7].visible = false;
    form.xpButton[11].geometry = {299, 68, 20, 51};
    form.Panel[3].color = 0x00FF00;
    form.Panel[3].raised = true;
    form.Panel[1].fontPoints = 12;
    form.Label[6].caption = "255";
    form.Memo1.lines = {"Line one", "Line two"};
    form.Memo1.visible = true;
    form.Gauge1.setProgress(4);
    form.Caption = "Another caption";
  });

  EXPECT_EQ(cell(5)->caption(), "42");
  EXPECT_EQ(cell(5)->captionColor(), QColor(0xFF, 0, 0));
  EXPECT_TRUE(cell(7)->isHidden());
  EXPECT_EQ(cell(11)->geometry(), QRect(299, 68, 20, 51));
  auto* panel = control<PanelBox>("Panel3");
  EXPECT_EQ(panel->color(), QColor(0, 0xFF, 0));
  EXPECT_TRUE(panel->raised());
  // Font sizes are given in points and set in pixels at 96 to the inch: 12 * 96 / 72 = 16.
  EXPECT_EQ(control("Panel1")->font().pixelSize(), 16);
  auto* label = control<GameLabel>("Label6");
  EXPECT_EQ(label->text(), "255");
  EXPECT_EQ(label->pos(), labelCorner);
  EXPECT_GT(label->width(), labelWidth);
  auto* memo = control<MessageMemo>("Memo1");
  EXPECT_FALSE(memo->isHidden());
  EXPECT_EQ(memo->text(), "Line one\nLine two");
  EXPECT_EQ(control<BarGauge>("Gauge1")->progress(), 4);
  EXPECT_EQ(window.windowTitle(), "Another caption");
}

TEST_F(GameWindowTest, ATimerEnabledTwiceIsStartedOnce) {
  auto* timer1 = control<QTimer>("Timer1");
  window.runHandler([this] { form.Timer1.setEnabled(true); });
  EXPECT_TRUE(timer1->isActive());
  // Qt's default coarse timers may be off by about 5 percent of their interval.
  EXPECT_EQ(timer1->timerType(), Qt::PreciseTimer);

  timer1->stop();  // a restart would show as the timer running again
  // The stop above went to the QTimer alone, so the form still counts Timer1 as enabled and this
  // call changes nothing for the sync to pass on.
  window.runHandler([this] { form.Timer1.setEnabled(true); });
  EXPECT_FALSE(timer1->isActive());
}

TEST_F(GameWindowTest, AHandlerThatThrowsIsShownAndWhatItChangedStillReachesTheWindow) {
  window.runHandler([this] {
    // Set before the throw, so the running timer at the end proves that the sync also follows a
    // handler that failed.
    form.Timer3.setEnabled(true);
    throw std::runtime_error("cannot read Bin/Image/5.jpg");
  });
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], Box("Zorvik 2.0", "cannot read Bin/Image/5.jpg"));
  EXPECT_TRUE(control<QTimer>("Timer3")->isActive());
}

// Every media path is found here, so each judged answer plays a cue.
TEST_F(GameWindowTest, CellClicksReachTheirHandlersAndAFailingCueIsShown) {
  testing::FakeFiles everyFile;
  everyFile.addFullPack();
  MediaFolder everyMedia{everyFile};
  // A second window over a media folder with the full pack, sharing the fixture's sounds and
  // boxes. The files and the folder are declared first and so outlive it.
  GameWindow judged{{everyMedia, sounds, test.browser, test.random}};
  judged.setErrorBox(
      [this](const QString& caption, const QString& text) { boxes.emplace_back(caption, text); });
  judged.formCreate();
  judged.show();
  // Drops whatever was played while the window opened, so the counts below come from the clicks
  // alone.
  sounds.played.clear();

  QTest::mouseClick(judged.findChild<XpButton*>("xpButton10"), Qt::LeftButton);
  EXPECT_TRUE(sounds.played.empty()) << "a frame cell is no answer before the final";
  // Whether 10 is right or wrong for the question asked, the click is judged and plays exactly one
  // cue.
  QTest::mouseClick(judged.findChild<XpButton*>("xpButton1"), Qt::LeftButton);
  EXPECT_EQ(sounds.played.size(), 1u);

  sounds.failure = "no sound device";
  QTest::mouseClick(judged.findChild<XpButton*>("xpButton2"), Qt::LeftButton);
  // A single box also shows that the two earlier clicks raised no error.
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], Box("Zorvik 2.0", "no sound device"));
}

// Records the addresses the desktop is asked to open.
class UrlRecorder : public QObject {
  Q_OBJECT

 public slots:
  // QDesktopServices calls this by its name, so it must remain a slot; that is why the class needs
  // Q_OBJECT and the .moc include at the end.
  void open(const QUrl& url) { opened.push_back(url); }

 public:
  std::vector<QUrl> opened;
};

TEST_F(GameWindowTest, ALinkClickOpensItsAddressInTheBrowser) {
  UrlRecorder recorder;
  QDesktopServices::setUrlHandler("https", &recorder, "open");
  QTest::mouseClick(control("Label2"), Qt::LeftButton);
  QTest::mouseClick(control("Label4"), Qt::LeftButton);
  // The handler table is shared by the whole process, so the entry is taken out before the
  // recorder goes out of scope and later tests are not routed to it.
  QDesktopServices::unsetUrlHandler("https");

  const FooterSettings footer = builtInFooterSettings();
  EXPECT_EQ(recorder.opened,
            (std::vector<QUrl>{QUrl(QString::fromStdString(footer.publisherAddress)),
                               QUrl(QString::fromStdString(footer.developerAddress))}));
}

TEST_F(GameWindowTest, TheLinksLightUpUnderTheMouseAndTheBackgroundPutsThemBack) {
  window.showCentred();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  auto moveOver = [this](const char* name) {
    QWidget* widget = control(name);
    QTest::mouseMove(widget, widget->rect().center());
  };
  auto colorOf = [this](const char* name) { return control<GameLabel>(name)->textColor(); };
  const QColor lit(0xFF, 0xFF, 0x80);
  const QColor atRest(Qt::white);

  moveOver("Label2");
  moveOver("Label4");
  EXPECT_EQ(colorOf("Label2"), lit);
  EXPECT_EQ(colorOf("Label4"), lit);

  // Label3 puts back only Label4; Label2 keeps its light until the mouse reaches the background.
  moveOver("Label3");
  EXPECT_EQ(colorOf("Label4"), atRest);
  EXPECT_EQ(colorOf("Label2"), lit);

  moveOver("xpButton26");  // no handler of its own: the link stays lit
  EXPECT_EQ(colorOf("Label2"), lit);

  // Lights Label4 again, so that both links are lit when the background has to put them back.
  moveOver("Label4");
  // The point is left of the board, which starts at 29, and below its lower edge, yet inside the
  // 378 x 462 background.
  QTest::mouseMove(control("Image2"), QPoint(5, 440));
  EXPECT_EQ(colorOf("Label2"), atRest);
  EXPECT_EQ(colorOf("Label4"), atRest);
}

TEST_F(GameWindowTest, TheLanguageOfTheMomentIsMarkedBoldOnTheMenuBar) {
  EXPECT_TRUE(control<QAction>("UA1")->font().bold());
  control<QAction>("RU1")->trigger();
  EXPECT_TRUE(control<QAction>("RU1")->font().bold());
  EXPECT_FALSE(control<QAction>("UA1")->font().bold());
  // Each language is listed under its own name, so this entry stays Ukrainian after the switch to
  // Russian.
  EXPECT_EQ(control<QAction>("UA1")->text(), "Українська");
}

}  // namespace
}  // namespace zorvik

#include "game_window_test.moc"
