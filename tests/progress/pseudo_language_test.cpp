// Every window in the pseudo-language, whose every translation is marked
// ⟦…⟧: a text on show without the mark is a text no catalogue holds. Names,
// numbers, dates and file names are no translator's and may stand unmarked.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTimer>
#include <fstream>
#include <random>

#include "build_settings.h"
#include "pictures_view/pictures_window.h"
#include "player_picker/player_picker.h"
#include "player_picker/view_language.h"
#include "progress_view/class_window.h"
#include "progress_view/grown_up_gate.h"
#include "progress_view/progress_window.h"
#include "record/progress_record.h"
#include "record/record_id.h"
#include "tests/progress/record_helpers.h"
#include "tests/support/catalogues_in_use.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_window.h"

namespace zorvik::testing {
namespace {

namespace fs = std::filesystem;

// Takes only the widget's own strings; textsOnShow walks the children. Empty strings come along
// too and do no harm, since unmarked reduces them to nothing.
void addAll(QStringList& texts, const QWidget& widget) {
  texts << widget.windowTitle() << widget.toolTip() << widget.accessibleName()
        << widget.accessibleDescription();
  if (const auto* label = qobject_cast<const QLabel*>(&widget)) texts << label->text();
  if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) texts << button->text();
  if (const auto* group = qobject_cast<const QGroupBox*>(&widget)) texts << group->title();
  if (const auto* list = qobject_cast<const QComboBox*>(&widget)) {
    // Each entry is taken, not just the chosen one, because the others show as soon as the list
    // drops down.
    for (int i = 0; i < list->count(); ++i) texts << list->itemText(i);
  }
  if (const auto* table = qobject_cast<const QTableWidget*>(&widget)) {
    for (int column = 0; column < table->columnCount(); ++column) {
      // A table gives null for a header or cell that was never set, so both are checked before
      // use.
      if (const QTableWidgetItem* header = table->horizontalHeaderItem(column)) {
        texts << header->text() << header->toolTip();
      }
      for (int row = 0; row < table->rowCount(); ++row) {
        if (const QTableWidgetItem* item = table->item(row, column)) {
          texts << item->text() << item->toolTip();
        }
      }
    }
  }
  // Actions carry the words of menus. Qt derives a tool tip from the action's text when none was
  // set, so the second string is often the first one again.
  for (const QAction* action : widget.actions()) texts << action->text() << action->toolTip();
}

// What the accessibility tree says, for the controls that draw their own words.
void addSpoken(QStringList& texts, QAccessibleInterface* node, int depth = 0) {
  // The root is depth 0, so nodes are read down to depth 12 and the walk ends there even in a tree
  // that goes deeper. Null covers a window or child without an accessible interface.
  if (node == nullptr || depth > 12) return;
  texts << node->text(QAccessible::Name) << node->text(QAccessible::Description);
  for (int i = 0; i < node->childCount(); ++i) addSpoken(texts, node->child(i), depth + 1);
}

// Every text the window shows, its own and its visible children's.
QStringList textsOnShow(QWidget& window) {
  QStringList texts;
  addAll(texts, window);
  // findChildren goes down through all levels. isVisibleTo asks whether the child would show along
  // with the window, so notes that are still hidden are left out: a test must bring them up first
  // if it wants them checked.
  for (const QWidget* child : window.findChildren<QWidget*>()) {
    if (child->isVisibleTo(&window)) addAll(texts, *child);
  }
  // Many labels turn up here a second time, which costs nothing because each text is judged by
  // itself.
  addSpoken(texts, QAccessible::queryAccessibleInterface(&window));
  return texts;
}

// What is left of a text once the marked parts, the names, the numbers and
// the punctuation are taken out: nothing, when it all came from a catalogue.
QString unmarked(QString text, const QStringList& names) {
  // Innermost first: a marked text may hold another, filled into its place.
  static const QRegularExpression marked(QStringLiteral("⟦[^⟦⟧]*⟧"));
  // Each pass removes marks that hold no other mark. "⟦Forget ⟦Anna⟧?⟧" becomes "⟦Forget ?⟧", then
  // nothing, and a third pass that changes nothing ends the loop. Starting from -1 makes the first
  // pass run whatever the text's size.
  for (qsizetype before = -1; before != text.size();) {
    before = text.size();
    text.remove(marked);
  }
  for (const QString& name : names) text.remove(name);
  static const QRegularExpression question(QStringLiteral("\\d+ x \\d+"));
  static const QRegularExpression neutral(QStringLiteral("[\\d\\s\\p{P}\\p{S}]"));
  // The question pattern must go first: with the digits and spaces of "6 x 7" already gone, a lone
  // "x" would be left and reported as untranslated.
  return text.remove(question).remove(neutral);
}

void expectEveryTextMarked(QWidget& window, const QStringList& names) {
  const QStringList texts = textsOnShow(window);
  // Without this a window that shows nothing at all would pass. A failure leaves only this
  // function; the calling test goes on.
  ASSERT_FALSE(texts.join(QString()).isEmpty());
  for (const QString& text : texts) {
    EXPECT_EQ(unmarked(text, names), QString())
        << window.metaObject()->className()
        << " shows a text no catalogue holds: " << text.toStdString();
  }
}

// The short month names the window's dates are written with: Qt's, not ours.
QStringList monthNames(Language language) {
  QStringList months;
  for (int month = 1; month <= 12; ++month) {
    // The name must have the same short form and locale as the window's dates, or its letters
    // would be left over in unmarked.
    months << localeOf(language).monthName(month, QLocale::ShortFormat);
  }
  return months;
}

// The message box a hook opens, read while it is open and then closed.
QStringList textsOfTheBoxOpenedBy(const std::function<void()>& open) {
  QStringList texts;
  // The timer is queued before open() blocks and fires inside the event loop the box runs. The
  // list is captured by reference, so open() must not return before the timer has fired.
  QTimer::singleShot(0, [&texts] {
    QWidget* box = QApplication::activeModalWidget();
    // With no box the list stays empty, and the caller takes that as its failure.
    if (box == nullptr) return;
    texts = textsOnShow(*box);
    if (auto* message = qobject_cast<QMessageBox*>(box)) {
      texts << message->text() << message->informativeText();
    }
    // Closing ends the box's own event loop; otherwise open() would never return.
    box->close();
  });
  open();
  return texts;
}

// The catalogue is a member, so it is in use before a test body builds its first window and stays
// so until the windows of that body are gone.
class PseudoLanguage : public ::testing::Test {
 protected:
  CataloguesInUse pseudo{QStringLiteral(ZORVIK_PSEUDO_CATALOGUE)};
  TempFolder folder;
};

TEST_F(PseudoLanguage, TheBoardAtStartAndAfterTheLanguageMenu) {
  TestWindow test;
  test.window.formCreate();
  test.window.show();
  TForm1& form = test.form;
  const QStringList names{QStringLiteral("Zorvik 2.0"),
                          QStringLiteral("Українська"),
                          QStringLiteral("Русский"),
                          QStringLiteral("English"),
                          QString::fromStdString(form.Label[PublisherLink].caption),
                          QString::fromStdString(form.Label[DeveloperLink].caption),
                          QString::fromUtf8(build_settings::AuthorCreditUkrainian),
                          QString::fromUtf8(build_settings::AuthorCreditRussian),
                          QString::fromUtf8(build_settings::AuthorCreditEnglish)};
  expectEveryTextMarked(test.window, names);
  // The second look covers the texts that a change of language writes anew on a window already
  // open.
  test.window.runHandler([&form] { form.EN1Click(); });
  expectEveryTextMarked(test.window, names);
}

TEST_F(PseudoLanguage, TheParentsWindowAndItsQuestions) {
  const fs::path file = folder.path() / "progress.sqlite";
  {
    // The inner block closes the writer before the window opens the same file.
    auto record = ProgressRecord::openForWriting(file, "", [](auto&) {});
    // 7 x 2 to 7 x 9 are each answered once, all right but 7 x 8, given as 54, so the window has
    // both kinds of answer to describe.
    for (int b = 2; b <= 9; ++b) record->add(answer(7, b, b == 8 ? 54 : 7 * b, 2500, At + b));
  }
  ProgressWindow window(ProgressRecord::openForReading(file, ""), Language::English);
  window.openPictures = [] {};
  window.reload(At + 24LL * 60 * 60 * 1000);
  window.show();
  const QStringList names = monthNames(Language::English);
  expectEveryTextMarked(window, names);

  for (const auto& asked :
       {std::function<void()>([&] { window.confirmForget(); }),
        std::function<void()>([&] { window.confirmReplaceCopy("copy.sqlite"); }),
        std::function<void()>([&] { window.showProblem("title", "text"); })}) {
    const QStringList texts = textsOfTheBoxOpenedBy(asked);
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(texts.isEmpty()) << "no box opened";
    for (const QString& text : texts) {
      if (text == "title" || text == "text") continue;  // what the window filled in
      // OK is Qt's own button, in Qt's own catalogues.
      EXPECT_EQ(unmarked(text, {QStringLiteral("copy.sqlite"), QStringLiteral("OK")}), QString())
          << "a question shows a text no catalogue holds: " << text.toStdString();
    }
  }
}

TEST_F(PseudoLanguage, ThePicturesWindow) {
  MediaPlaces places;
  places.ownFolder = folder.path() / "own";
  RecordingSounds sound;
  PicturesWindow window(places, sound, Language::English);
  window.show();
  expectEveryTextMarked(
      window, {QString::fromStdString((*places.ownFolder / "Bin").string()),
               QStringLiteral("Українська"), QStringLiteral("Русский"), QStringLiteral("English")});
}

TEST_F(PseudoLanguage, TheClassWindow) {
  const fs::path classroom = folder.path() / "class";
  fs::create_directories(classroom);
  {
    auto record = ProgressRecord::openForWriting(classroom / "zoe.sqlite", "Zoe", [](auto&) {});
    // One wrong and one right answer to the same fact, so the child's row has a mistake to tell
    // of.
    record->add(answer(7, 8, 54, 900, At));
    record->add(answer(7, 8, 56, 900, At + 1));
  }
  std::ofstream(classroom / "cut.sqlite.part") << "half";
  ClassWindow window(Language::English);
  // The spy has to be listening before the load starts. wait() then runs the event loop until the
  // signal comes, for ten seconds at most.
  QSignalSpy loaded(&window, &ClassWindow::loaded);
  window.load(classroom);
  ASSERT_TRUE(loaded.wait(10'000));
  window.show();
  // Selecting the only child brings in the texts that depend on a selection.
  window.children().selectRow(0);
  // Nothing in the test sets the record's id, so it is read back from the file to be let through
  // as a name.
  const QString id = QString::fromStdString(*recordIdInFile(classroom / "zoe.sqlite"));
  expectEveryTextMarked(window, {QString::fromStdString(classroom.string()), QStringLiteral("Zoe"),
                                 QStringLiteral("cut.sqlite.part"), id.left(6), id});
}

TEST_F(PseudoLanguage, TheGrownUpsQuestionAndWhoIsPlaying) {
  // A fixed seed asks the same question on each run, so the answer below is wrong each time.
  GrownUpGate gate(Language::English, std::mt19937(3));
  gate.show();
  gate.answer().setText(QStringLiteral("1"));
  gate.openButton().click();
  // The wrong-answer note has to be up, or textsOnShow would skip it and its text would go
  // unchecked.
  ASSERT_FALSE(gate.wrongNote().isHidden());
  expectEveryTextMarked(gate, {});

  PlayerPicker picker({{QStringLiteral("Anna"), QImage()}, {QStringLiteral("Ivan"), QImage()}},
                      Language::English);
  picker.show();
  expectEveryTextMarked(picker, {QStringLiteral("Anna"), QStringLiteral("Ivan")});
}

}  // namespace
}  // namespace zorvik::testing
