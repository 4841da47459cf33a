/*
 * Supplies the words of the parent's pictures window, by using a PicturesText value as the index
 * of a constant row and handing that row to translated(). A "%1" is left in the result for the
 * caller to fill.
 */
#include "text/pictures_texts.h"

#include <array>

#include "text/catalogue.h"

namespace zorvik {
namespace {

// The rows follow the order of PicturesText: PictureNumber is 3, so it takes the fourth row,
// "Picture %1". Put a new row at the same place as its key, or the texts after it shift by one.
constexpr auto PicturesRows = std::to_array<CatalogueText>({
    inCatalogue("Pictures", "Zorvik 2.0 — my pictures"),
    inCatalogue(
        "Pictures",
        "The game shows your pictures, captions and melodies instead of its own. They lie in %1."),
    inCatalogue("Pictures", "Captions:"),
    inCatalogue("Pictures", "Picture %1"),
    inCatalogue("Pictures", "yours"),
    inCatalogue("Pictures", "the game's"),
    inCatalogue("Pictures", "Melody: %1"),
    inCatalogue("Pictures", "No melody"),
    inCatalogue("Pictures", "Replace picture…"),
    inCatalogue("Pictures", "Replace melody…"),
    inCatalogue("Pictures", "Play"),
    inCatalogue("Pictures", "Use the game's again"),
    inCatalogue("Pictures", "Pictures"),
    inCatalogue("Pictures", "Sounds"),
    inCatalogue("Pictures", "Not changed"),
    inCatalogue("Pictures", "My pictures…"),
    inCatalogue("Pictures",
                "Put the game's picture %1 back in place of yours? Your picture, melody and "
                "captions for it are deleted."),
    inCatalogue("Pictures", "Put it back"),
    inCatalogue("Pictures", "Cancel"),
});
static_assert(PicturesRows.size() == static_cast<std::size_t>(PicturesText::Count),
              "one row for each key");

}  // namespace

std::string picturesText(PicturesText key, Language language) {
  return translated(PicturesRows[static_cast<std::size_t>(key)], language);
}

}  // namespace zorvik
