/*
 * Gives the words of the parent's progress window in the language asked for. A ProgressText value
 * is used as a position in a constant table, and the row found there goes to translated() together
 * with the language. Counts of answers take another way, through translatedCount(), since their
 * noun changes with the number. No state is kept here, and progressText() leaves %1, %2 and the
 * other marks in place for the caller to fill.
 */
#include "text/progress_texts.h"

#include <array>

#include "text/catalogue.h"

namespace zorvik {
namespace {

// A row is found by its position alone: NotAskedYet is 3 and takes the fourth row, "not asked
// yet". A key added, moved or removed in ProgressText needs the same change here. The marks are
// numbered for each row by itself: in FactDetailsByShare %4 is the number of answers, but in
// NeedsPracticeItem it is the number of first tries looked at. A caller has to match its arguments
// to the row it asks for. MedianAnswerTime starts with a semicolon and a blank, so it reads on
// after another text.
constexpr auto ProgressRows = std::to_array<CatalogueText>({
    inCatalogue("Progress", "Zorvik 2.0 — progress"),
    inCatalogue("Progress", "Progress of %1"),
    inCatalogue("Progress",
                "No answers yet. Once the child plays, every fact of the tables from 2 to 9 "
                "appears here, with what needs practice and how much was practised each day."),
    inCatalogue("Progress", "not asked yet"),
    inCatalogue("Progress", "learning"),
    inCatalogue("Progress", "right but slow"),
    inCatalogue("Progress", "right so far"),
    inCatalogue("Progress", "known"),
    inCatalogue("Progress", "mastered"),
    inCatalogue("Progress", "%1 × %2 = %3: %4; %5, %6 right, %7 wrong"),
    inCatalogue("Progress", "; median answer time %1 s"),
    inCatalogue("Progress", "%1 × %2 = %3: %4 answers, %5 right, %6 wrong"),
    inCatalogue("Progress", "Needs practice most"),
    inCatalogue("Progress", "%1 × %2: wrong at %3 of the last %4 first tries"),
    inCatalogue("Progress", "%1 × %2: right but slow"),
    inCatalogue("Progress", "Nothing: every fact asked lately was right at the first try."),
    inCatalogue("Progress", "Answers per day, the last four weeks"),
    inCatalogue("Progress", "Export for a spreadsheet…"),
    inCatalogue("Progress", "Export the progress"),
    inCatalogue("Progress", "%1 could not be written: %2"),
    inCatalogue("Progress", "Forget this record"),
    inCatalogue("Progress", "Forget every answer in this record? They cannot be brought back."),
    inCatalogue("Progress", "Cancel"),
    inCatalogue("Progress", "The progress record could not be read: %1"),
    inCatalogue("Progress", "Save a copy for the teacher…"),
    inCatalogue("Progress", "Save a copy of the record"),
    inCatalogue("Progress", "Open a class folder…"),
    inCatalogue("Progress", "Time for an answer:"),
    inCatalogue("Progress", "%1 s"),
    inCatalogue("Progress", "%1 s (default)"),
    inCatalogue("Progress", "no limit"),
    inCatalogue("Progress",
                "A right answer that took longer shows as “right but slow”. The game keeps this "
                "time for each player."),
    inCatalogue("Progress", "The time for an answer could not be saved: %1"),
    inCatalogue("Progress", "Practise these now"),
    inCatalogue("Progress", "The game could not be started."),
    inCatalogue("Progress", "“%1”"),
    inCatalogue("Progress",
                "There are no answers for the name %1. The record has answers for: %2."),
    inCatalogue("Progress",
                "There are no answers without a player's name. The record has answers for: %1."),
    inCatalogue("Progress", "the player without a name"),
    inCatalogue(
        "Progress",
        "%1 holds a copy of another record, another child's perhaps. Write this copy over it?"),
    inCatalogue("Progress", "Replace"),
    inCatalogue("Progress", "Saved to %1"),
    inCatalogue("Progress", "Class folder: %1"),
    inCatalogue("Progress", "Class folder: none"),
    inCatalogue("Progress",
                "After every table, practice round and final the game copies the child's record "
                "here, for the teacher."),
    inCatalogue("Progress", "Change…"),
    inCatalogue("Progress", "Clear"),
    inCatalogue("Progress", "Class folder"),
    inCatalogue("Progress", "The class folder was not changed: %1"),
    inCatalogue("Progress", "Forget every answer of %1? They cannot be brought back."),
    inCatalogue("Progress", "Forget"),
    inCatalogue("Progress",
                "Before the grown-ups' windows open, ask a question only a grown-up can answer"),
    inCatalogue("Progress", "For grown-ups"),
    inCatalogue("Progress", "This window is for grown-ups. How much is %1 × %2?"),
    inCatalogue("Progress", "That is not right. Here is another one."),
    inCatalogue("Progress", "Open"),
    inCatalogue("Progress", "Player:"),
    inCatalogue("Progress", "Add a child…"),
    inCatalogue("Progress", "Rename…"),
    inCatalogue("Progress", "Picture…"),
    inCatalogue("Progress", "Give the answers without a name"),
    inCatalogue("Progress", "Remove…"),
    inCatalogue("Progress", "Add a child"),
    inCatalogue("Progress", "Name:"),
    inCatalogue("Progress", "Rename %1"),
    inCatalogue("Progress",
                "Remove %1 and every answer of theirs? A copy of the answers is saved beside the "
                "record first."),
    inCatalogue("Progress", "Remove"),
    inCatalogue("Progress", "%1 is removed. The copy of the answers is %2"),
    inCatalogue("Progress", "Picture of %1"),
    inCatalogue("Progress", "Your own picture file…"),
    inCatalogue("Progress", "%1 is not a picture the game can read: %2"),
    inCatalogue("Progress", "The change could not be made: %1"),
    inCatalogue("Progress", "without a name"),
});
// std::to_array takes its length from the rows written, so a forgotten row makes the table shorter
// and stops the build here; an array of a fixed length would be filled up with empty rows
// unnoticed. Only the number is compared: two rows that changed places still compile.
static_assert(ProgressRows.size() == static_cast<std::size_t>(ProgressText::Count),
              "one row for each key");

}  // namespace

std::string answerCount(std::int64_t count, Language language) {
  // The count is passed on as a number, not as text, because the form of the noun depends on it:
  // 21 goes with the "one" form in Ukrainian and with the plural in English.
  return translatedCount(inCatalogueCounted("Progress", "%n answer(s)"), language, count);
}

std::string progressText(ProgressText key, Language language) {
  // The key must be a real one: Count equals the number of rows, so as an index it would point
  // just past the last of them.
  return translated(ProgressRows[static_cast<std::size_t>(key)], language);
}

}  // namespace zorvik
