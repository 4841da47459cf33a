// "Who is playing?" offscreen: the tiles in the alphabet of the language on
// show, picking by mouse and by keyboard, the type-ahead, the ways out that
// pick no one, and the names a screen reader reads.

#include "player_picker/player_picker.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include "player_picker/name_order.h"

namespace zorvik::testing {
namespace {

// The tests put a picker on show, send it real key and mouse events, and read back which tile has
// the focus, what the picked signal carried and whether the window is still open. ShownPicker does
// the waiting that keyboard focus needs, so a test can start typing at once. Names are mostly
// handed over out of order, so the expected positions hold only if the picker sorts them itself.
// The children's pictures are plain coloured squares, as no test looks at them.
std::vector<PickerChild> childrenNamed(const QStringList& names) {
  std::vector<PickerChild> children;
  for (const QString& name : names) {
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    children.push_back({name, picture});
  }
  return children;
}

QStringList shownNames(const PlayerPicker& picker) {
  QStringList names;
  for (const PlayerTile* tile : picker.tiles()) names << tile->name();
  return names;
}

// Gives an empty string when nothing has the focus, or when it is on something other than a tile
// or in another window, so a comparison with a name then fails instead of crashing.
QString focusedName(const PlayerPicker& picker) {
  const auto* tile = qobject_cast<const PlayerTile*>(QApplication::focusWidget());
  return tile && tile->window() == &picker ? tile->name() : QString();
}

// A picker on show with the focus in it, as the child finds it.
struct ShownPicker {
  explicit ShownPicker(const QStringList& names, Language language = Language::English)
      : picker(childrenNamed(names), language) {
    picker.show();
    QApplication::setActiveWindow(&picker);
    // Qt reports a focus widget only for the active window, so without this wait the tests would
    // send keys to a null widget. It is EXPECT because a fatal assertion returns a value-less
    // return, which a constructor's use in GoogleTest does not allow.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&picker));
  }
  PlayerPicker picker;
};

// A key typed at a moment of the keyboard's own clock, in milliseconds.
void typeAt(QWidget* target, const QString& letter, quint64 ms) {
  // The key code is 0, so the letter is carried by the text alone, as the picker must read it for
  // alphabets without key codes of their own.
  QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, letter);
  // Setting the time by hand lets a test make a pause of seconds without waiting for it.
  press.setTimestamp(ms);
  QApplication::sendEvent(target, &press);
}

TEST(NameOrder, FollowsTheAlphabetOfTheLanguageNotTheLettersCodes) {
  struct Case {
    Language language;
    QStringList codesOrder;
    QStringList alphabetOrder;
  };
  const Case cases[] = {
      // Є, І and Ґ lie outside А to я among the codes; a small letter after every capital.
      {Language::Ukrainian,
       {"Єва", "Богдан", "Дмитро", "Іра", "андрій", "Ґанна"},
       {"андрій", "Богдан", "Ґанна", "Дмитро", "Єва", "Іра"}},
      {Language::Russian, {"Ёлка", "Женя", "Егор", "алла"}, {"алла", "Егор", "Ёлка", "Женя"}},
      {Language::English,
       {"Zoe", "adam", "Émile", "Child 10", "Child 9"},
       {"adam", "Child 9", "Child 10", "Émile", "Zoe"}},
  };
  for (const Case& each : cases) {
    QStringList sorted = each.codesOrder;
    // By code, "Zoe" would come before "adam" and "Child 10" before "Child 9"; the expected lists
    // put case and accents second and compare numbers by value.
    std::sort(sorted.begin(), sorted.end(), NameOrder(each.language));
    EXPECT_EQ(sorted, each.alphabetOrder) << each.codesOrder.join(' ').toStdString();
  }
}

TEST(PlayerPicker, AsksInTheLanguageOnShowWithATileForEachChildInItsAlphabet) {
  ShownPicker shown({"Єва", "Богдан", "Ґанна"}, Language::Ukrainian);
  EXPECT_EQ(shownNames(shown.picker), (QStringList{"Богдан", "Ґанна", "Єва"}));
  EXPECT_EQ(focusedName(shown.picker), "Богдан") << "the first tile has the focus";
  const auto* question = shown.picker.findChild<QLabel*>();
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(question->text(), "Хто грає?");
  // This picker is never shown, so its question must already be set by the constructor. The
  // temporary lives until the end of the whole expression, long enough for its label to be read.
  EXPECT_EQ(PlayerPicker(childrenNamed({"Ира"}), Language::Russian).findChild<QLabel*>()->text(),
            "Кто играет?");
}

TEST(PlayerPicker, AScreenReaderReadsTheQuestionAndEachTileAsAButtonNamedByTheChild) {
  ShownPicker shown({"Tom & Jerry", "Ann"});
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&shown.picker);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->role(), QAccessible::Window);
  EXPECT_EQ(window->text(QAccessible::Name), "Who is playing?");
  EXPECT_EQ(window->text(QAccessible::Description), "Who is playing?");
  QStringList buttons;
  for (PlayerTile* tile : shown.picker.tiles()) {
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(tile);
    EXPECT_EQ(button->role(), QAccessible::Button);
    buttons << button->text(QAccessible::Name);
  }
  // An "&" is part of the name, not a shortcut's mark.
  EXPECT_EQ(buttons, (QStringList{"Ann", "Tom & Jerry"}));
}

TEST(PlayerPicker, AClickEnterOrSpaceOnTheFocusedTilePicksThatChildAndCloses) {
  const std::vector<std::function<void(PlayerPicker&)>> picks = {
      [](PlayerPicker& picker) { QTest::mouseClick(picker.tiles()[1], Qt::LeftButton); },
      [](PlayerPicker& picker) {
        QTest::keyClick(&picker, Qt::Key_Right);
        // The focus widget is asked for again, because the arrow key has just moved the focus to
        // another tile.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
      },
      [](PlayerPicker& picker) {
        QTest::keyClick(&picker, Qt::Key_Right);
        // The keypad's Enter is a different key from Return in Qt and needs its own case.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
      },
      [](PlayerPicker& picker) {
        QTest::keyClick(&picker, Qt::Key_Right);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
      },
  };
  for (std::size_t way = 0; way < picks.size(); ++way) {
    // A pick closes the window, so every way gets a new picker.
    ShownPicker shown({"Anna", "Bohdan"});
    QSignalSpy picked(&shown.picker, &PlayerPicker::picked);
    picks[way](shown.picker);
    ASSERT_EQ(picked.count(), 1) << "way " << way;
    // The first front is the first signal caught, the second its first argument, the child's name.
    EXPECT_EQ(picked.front().front().toString(), "Bohdan") << "way " << way;
    EXPECT_EQ(shown.picker.pickedName(), "Bohdan") << "way " << way;
    EXPECT_FALSE(shown.picker.isVisible()) << "way " << way;
  }
}

TEST(PlayerPicker, EscapeCtrlQCtrlWAndClosingPickNoOne) {
  const std::vector<std::function<void(PlayerPicker&)>> ways = {
      [](PlayerPicker&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); },
      [](PlayerPicker& picker) { QTest::keyClick(&picker, Qt::Key_Q, Qt::ControlModifier); },
      [](PlayerPicker& picker) { QTest::keyClick(&picker, Qt::Key_W, Qt::ControlModifier); },
      [](PlayerPicker& picker) { picker.close(); },
  };
  for (std::size_t way = 0; way < ways.size(); ++way) {
    ShownPicker shown({"Anna", "Bohdan"});
    QSignalSpy picked(&shown.picker, &PlayerPicker::picked);
    ways[way](shown.picker);
    EXPECT_FALSE(shown.picker.isVisible()) << "way " << way;
    EXPECT_EQ(picked.count(), 0) << "way " << way;
    // The name stays unset, which a caller can tell apart from a child having been picked.
    EXPECT_FALSE(shown.picker.pickedName()) << "way " << way;
  }
}

// Seven children lie in two rows of four and three:
//   Ann  Ben  Cat  Dan
//   Eve  Fay  Gus
TEST(PlayerPicker, TheArrowsMoveBetweenTilesAndStopAtTheEdges) {
  struct Case {
    std::vector<Qt::Key> keys;
    QString focused;
  };
  const Case cases[] = {
      {{Qt::Key_Right, Qt::Key_Right}, "Cat"},
      {{Qt::Key_Left}, "Ann"},
      {{Qt::Key_Up}, "Ann"},
      {{Qt::Key_Down}, "Eve"},
      {{Qt::Key_Right, Qt::Key_Down}, "Fay"},
      {{Qt::Key_Down, Qt::Key_Up}, "Ann"},
      {{Qt::Key_Down, Qt::Key_Down}, "Eve"},
      // Over the short last row's gap, down goes to its last tile.
      {{Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down}, "Gus"},
      {{Qt::Key_Down, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right}, "Gus"},
  };
  for (const Case& each : cases) {
    // The names come in reverse, so the layout drawn above also depends on sorting.
    ShownPicker shown({"Gus", "Fay", "Eve", "Dan", "Cat", "Ben", "Ann"});
    // Each key goes to the tile focused at that moment. Right three times reaches Dan in the
    // fourth column; the second row has no fourth tile, so Down lands on Gus.
    for (Qt::Key key : each.keys) QTest::keyClick(QApplication::focusWidget(), key);
    EXPECT_EQ(focusedName(shown.picker), each.focused) << each.focused.toStdString();
  }
}

TEST(PlayerPicker, TypingTheFirstLettersOfANameMovesToIt) {
  // In the Ukrainian alphabet the tiles stand as Андрій, Анна, Богдан, Іван, Ірина, which decides
  // the tile a shared first letter finds first.
  ShownPicker shown({"Андрій", "Анна", "Богдан", "Ірина", "Іван"}, Language::Ukrainian);
  PlayerPicker& picker = shown.picker;
  QWidget* window = &picker;
  ASSERT_EQ(focusedName(picker), "Андрій");
  typeAt(window, "б", 1000);
  EXPECT_EQ(focusedName(picker), "Богдан") << "a small letter finds a capital";
  // Four seconds after the last letter this starts a new search, and Іван comes before Ірина.
  typeAt(window, "і", 5000);
  EXPECT_EQ(focusedName(picker), "Іван");
  // A tenth of a second later the search is "ір", which Іван no longer matches.
  typeAt(window, "р", 5100);
  EXPECT_EQ(focusedName(picker), "Ірина") << "the letters typed in a row make one search";
  typeAt(window, "а", 9000);
  EXPECT_EQ(focusedName(picker), "Андрій") << "after a pause a letter starts anew";
  typeAt(window, "а", 9100);
  EXPECT_EQ(focusedName(picker), "Анна") << "the same letter again goes on to the next name";
  // Андрій starts with "ан" too, but the focused Анна already fits, so the focus must not jump
  // back.
  typeAt(window, "н", 9200);
  EXPECT_EQ(focusedName(picker), "Анна") << "ан";
  typeAt(window, "я", 9300);
  EXPECT_EQ(focusedName(picker), "Анна") << "a letter no name starts with leaves the focus";
  // Nothing starts with the letters typed so far plus "б", so the search falls back to "б" alone
  // although no pause came between.
  typeAt(window, "б", 9400);
  EXPECT_EQ(focusedName(picker), "Богдан") << "letters no name starts with start a new search";

  // Return now has to pick the tile that typing reached, which shows that the search moves the
  // real focus and not just a highlight.
  QSignalSpy picked(&picker, &PlayerPicker::picked);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  ASSERT_EQ(picked.count(), 1);
  EXPECT_EQ(picked.front().front().toString(), "Богдан");
}

}  // namespace
}  // namespace zorvik::testing
