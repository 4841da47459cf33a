// What a screen reader hears of the window: names, roles and values of the
// controls, the announcements when the question or the message change (and
// none when the counts do), and a table played with Tab and Space alone.

#include <QtGui/private/qguiapplication_p.h>
#include <gtest/gtest.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <QAccessible>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <vector>

#include "board_view/game_window.h"
#include "tests/support/test_window.h"
#include "text/spoken_text.h"

namespace zorvik {
namespace {

struct Announcement {
  QObject* object;
  QAccessible::Event type;
  bool operator==(const Announcement&) const = default;
};

// The update handler is a plain function, so what it hears goes here.
std::vector<Announcement> heard;

// The window speaks Ukrainian until a language is chosen.
QString spoken(SpokenKey key) {
  return QString::fromStdString(spokenText(key, Language::Ukrainian));
}

void hear(QAccessibleEvent* event) { heard.push_back({event->object(), event->type()}); }

class AccessibilityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window.formCreate();
    heard.clear();
    listening(true);
    QAccessible::installUpdateHandler(hear);
  }

  void TearDown() override {
    QAccessible::installUpdateHandler(nullptr);
    listening(false);
  }

  // Qt only sends its accessibility events while a screen reader listens, and
  // the offscreen platform has none; this is the switch a real one would throw.
  static void listening(bool on) {
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(on);
  }

  QWidget* control(const QString& name) {
    auto* widget = window.findChild<QWidget*>(name);
    EXPECT_NE(widget, nullptr) << name.toStdString();
    return widget;
  }

  QAccessibleInterface* accessible(const QString& name) {
    return QAccessible::queryAccessibleInterface(control(name));
  }

  QString nameOf(const QString& control) { return accessible(control)->text(QAccessible::Name); }

  bool announced(const QString& name, QAccessible::Event type) {
    const Announcement wanted{control(name), type};
    return std::find(heard.begin(), heard.end(), wanted) != heard.end();
  }

  // The number the question asks for: the factors are the first and fifth characters of "a x b = ".
  int answerOnThePanel() {
    const QString question = nameOf("Panel1");
    return question.mid(0, 1).toInt() * question.mid(4, 1).toInt();
  }

  testing::TestWindow test;
  GameWindow& window = test.window;
  TForm1& form = test.form;
  testing::RecordingSounds& sounds = test.sounds;
};

TEST_F(AccessibilityTest, EveryControlIsNamedAfterWhatItShows) {
  window.runHandler([this] {
    form.Memo1.lines = {"Line one", "Line two"};
    form.Label[8].caption = "Victory!";
    form.State.WrongCount = 12;  // past the gauge's maximum of 9
    form.Label[6].caption = "12";
    form.Gauge1.setProgress(12);
  });

  struct Expected {
    const char* control;
    QAccessible::Role role;
    QString name;
  };
  const Expected expected[] = {
      {"xpButton1", QAccessible::Button, "10"},
      {"xpButton10", QAccessible::Button, spoken(SpokenKey::SpokenBlankCell)},
      {"xpButton26", QAccessible::Button, QString::fromStdString(form.xpButton[26].caption)},
      {"Panel1", QAccessible::StaticText, QString::fromStdString(form.Panel[1].caption)},
      {"Gauge1", QAccessible::ProgressBar, spoken(SpokenKey::SpokenWrongGauge)},
      {"Gauge2", QAccessible::ProgressBar, spoken(SpokenKey::SpokenRightGauge)},
      {"Label6", QAccessible::StaticText, spoken(SpokenKey::SpokenWrongGauge) + ": 12"},
      {"Panel3", QAccessible::StaticText,
       spoken(SpokenKey::SpokenTableBox) + "3, " + spoken(SpokenKey::SpokenNotPassed)},
      {"Image1", QAccessible::Graphic, spoken(SpokenKey::SpokenBoardPicture)},
      {"Memo1", QAccessible::StaticText, "Line one\nLine two"},
      {"Label8", QAccessible::StaticText, "Victory!"},
      {"Label2", QAccessible::Link, QString::fromStdString(form.Label[2].caption)},
      {"Label4", QAccessible::Link, QString::fromStdString(form.Label[4].caption)},
  };
  for (const Expected& e : expected) {
    QAccessibleInterface* face = accessible(e.control);
    ASSERT_NE(face, nullptr) << e.control;
    EXPECT_EQ(face->role(), e.role) << e.control;
    EXPECT_EQ(face->text(QAccessible::Name), e.name) << e.control;
  }
  EXPECT_FALSE(nameOf("Panel1").isEmpty());
  EXPECT_FALSE(nameOf("Label2").isEmpty());
  EXPECT_EQ(accessible("Gauge1")->valueInterface()->currentValue(), 12);
  EXPECT_EQ(accessible("Gauge1")->valueInterface()->maximumValue(), 9);
  EXPECT_EQ(accessible("Gauge1")->text(QAccessible::Value),
            "12" + spoken(SpokenKey::SpokenOutOf) + "9");
}

TEST_F(AccessibilityTest, TheNamesNotOnShowComeInTheGameLanguage) {
  window.runHandler([this] { form.EN1Click(); });
  EXPECT_EQ(nameOf("Gauge2"), "Right answers");
  EXPECT_EQ(nameOf("xpButton10"), "blank cell");
  window.runHandler([this] { form.Panel[2].raised = true; });
  EXPECT_EQ(nameOf("Panel2"), "Table of 2, passed");
  EXPECT_TRUE(announced("Panel2", QAccessible::NameChanged));
  EXPECT_TRUE(window.findChild<QAction*>("EN1")->isChecked());
  EXPECT_FALSE(window.findChild<QAction*>("UA1")->isChecked());
}

TEST_F(AccessibilityTest, AFooterLinkIsFollowedFromTheScreenReader) {
  QAccessibleActionInterface* actions = accessible("Label2")->actionInterface();
  ASSERT_NE(actions, nullptr);
  QSignalSpy followed(control("Label2"), SIGNAL(clicked()));
  actions->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(followed.count(), 1);
}

// The counts stay unsaid: the word for the answer already tells it, and a
// screen reader would speak "11 percent" before it. They are read on request.
TEST_F(AccessibilityTest, ANewQuestionIsAnnouncedAndNewCountsAreNot) {
  window.runHandler([this] {
    form.Panel[1].caption = "9 x 9 = ";  // never asked on the first table
    form.State.RightCount = 3;
    form.State.WrongCount = 1;
  });
  EXPECT_TRUE(announced("Panel1", QAccessible::NameChanged));
  EXPECT_FALSE(announced("Gauge2", QAccessible::ValueChanged));
  EXPECT_FALSE(announced("Gauge1", QAccessible::ValueChanged));
  EXPECT_EQ(accessible("Gauge2")->valueInterface()->currentValue(), 3);
  EXPECT_EQ(accessible("Gauge1")->valueInterface()->currentValue(), 1);
}

// The message area takes the focus, and with it the screen reader reads both
// lines; it draws no text cursor for that (message_memo_test.cpp).
TEST_F(AccessibilityTest, TheMessageAreaIsAnnouncedAndTakesTheFocus) {
  window.showCentred();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  window.runHandler([this] { form.Memo1.lines = {"Mistakes!", "Back to the table of 2"}; });
  heard.clear();
  window.runHandler([this] { form.Memo1.visible = true; });
  EXPECT_TRUE(announced("Memo1", QAccessible::NameChanged));
  EXPECT_TRUE(announced("Memo1", QAccessible::Focus));
  QAccessibleInterface* memo = accessible("Memo1");
  EXPECT_TRUE(memo->state().focusable);
  EXPECT_TRUE(memo->state().focused);
  EXPECT_EQ(memo->text(QAccessible::Name), "Mistakes!\nBack to the table of 2");
}

TEST_F(AccessibilityTest, ACellPressedByTheScreenReaderIsJudged) {
  QAccessibleActionInterface* actions = accessible("xpButton1")->actionInterface();
  ASSERT_NE(actions, nullptr);
  ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
  window.show();
  actions->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(form.State.RightCount + form.State.WrongCount, 1u);
}

QString focusedName() {
  QWidget* focused = QApplication::focusWidget();
  return focused ? QAccessible::queryAccessibleInterface(focused)->text(QAccessible::Name) : "";
}

// Presses Tab until the control named so has the focus, once round the window at most.
void tabTo(QWidget* window, const QString& name) {
  for (int press = 0; press <= NextButton + 1 && focusedName() != name; ++press) {
    QWidget* focused = QApplication::focusWidget();
    QTest::keyClick(focused ? focused : window, Qt::Key_Tab);
  }
}

// Tab to the cell that carries the answer, Space: the question moves on and is
// announced, and the right-answer count goes up without a word of its own. The answered cell blinks
// out and takes the focus along; Tab finds the next answer all the same.
TEST_F(AccessibilityTest, ATableIsPlayedWithTabAndSpaceAlone) {
  window.showCentred();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

  for (int answered = 1; answered <= 3; ++answered) {
    const QString answer = QString::number(answerOnThePanel());
    tabTo(&window, answer);
    QWidget* cell = QApplication::focusWidget();
    ASSERT_EQ(focusedName(), answer) << "answer " << answered;
    heard.clear();
    QTest::keyClick(cell, Qt::Key_Space);
    EXPECT_TRUE(announced("Panel1", QAccessible::NameChanged)) << "answer " << answered;
    EXPECT_FALSE(announced("Gauge2", QAccessible::ValueChanged)) << "answer " << answered;
    EXPECT_EQ(accessible("Gauge2")->valueInterface()->currentValue(), answered);
    EXPECT_EQ(QApplication::focusWidget(), control("Panel1")) << "answer " << answered;
    EXPECT_TRUE(QTest::qWaitFor([cell] { return cell->isHidden(); }, 5000));
  }
}

}  // namespace
}  // namespace zorvik
