/*
 * Turns a key into words: its number picks a row of a constant table, and translated() looks that
 * row up in the installed catalogue or falls back to the row's English. Places such as "%1" come
 * back unfilled.
 */
#include "text/class_texts.h"

#include <array>

#include "text/catalogue.h"

namespace zorvik {
namespace {

// Rows stand in the order of ClassText, because the key's value is the index: Reading is 2 and
// gets "Reading the records: %1 of %2". A new key needs its row at the same position.
constexpr auto ClassRows = std::to_array<CatalogueText>({
    inCatalogue("Class", "Zorvik 2.0 — class"),
    inCatalogue("Class", "The class in %1"),
    inCatalogue("Class", "Reading the records: %1 of %2"),
    inCatalogue("Class", "Child"),
    inCatalogue("Class", "Facts known"),
    inCatalogue("Class", "Answers"),
    inCatalogue("Class", "Last played"),
    inCatalogue("Class", "Needs practice most"),
    inCatalogue("Class", "Machines"),
    inCatalogue("Class",
                "The records the child's answers came from: one id for each machine or account, "
                "the same in every copy of one record; a file's name for a record from an older "
                "version of the game."),
    inCatalogue("Class", "The class"),
    inCatalogue("Class",
                "Colour: the state most children are in; number: how many children are in that "
                "state. Point at a cell to see every state."),
    inCatalogue("Class", "%1 × %2 = %3; %4 children: %5"),
    inCatalogue("Class", "%1: %2"),
    inCatalogue("Class", "The facts of %1"),
    inCatalogue("Class", "Click a child in the table to see the child's own facts."),
    inCatalogue("Class",
                "Colour: the state of the fact; number: how many answers the child gave to it."),
    inCatalogue("Class", "Could not be read:"),
    inCatalogue("Class",
                "not a whole copy: it is still being written, or its writing was cut short"),
    inCatalogue("Class", "This folder holds no progress record that can be read."),
    inCatalogue("Class", "The folder %1 could not be read: %2"),
});
// Stops the build on a missing or extra row; two swapped rows still compile and show the wrong
// text.
static_assert(ClassRows.size() == static_cast<std::size_t>(ClassText::Count),
              "one row for each key");

}  // namespace

// Count must not be passed: its value is one past the last row.
std::string classText(ClassText key, Language language) {
  return translated(ClassRows[static_cast<std::size_t>(key)], language);
}

}  // namespace zorvik
