// The places a text leaves for numbers and names, and the seam to the
// catalogues when none is in use.

#include "text/filled_text.h"

#include <gtest/gtest.h>

#include "text/catalogue.h"

namespace zorvik::testing {
namespace {

TEST(FilledText, EachPlaceTakesItsArgumentWhereverTheTranslationPutsIt) {
  struct Case {
    const char* text;
    const char* filled;
  };
  const Case cases[] = {
      {"%1 of %2", "8 of 9"},
      {"%2: %1", "9: 8"},                                    // a language's own order
      {"  Lets take %1 times %1", "  Lets take 8 times 8"},  // one number twice
      {"100% right: %1", "100% right: 8"},                   // a lone percent sign stays
      {"%3 and %", "%3 and %"},                              // no third argument, nothing to fill
  };
  for (const Case& c : cases) EXPECT_EQ(filled(c.text, {"8", "9"}), c.filled) << c.text;
}

TEST(FilledText, AnArgumentIsNeverFilledAgain) {
  EXPECT_EQ(filled("%1 could not be written: %2", {"notes%2.txt", "disk full"}),
            "notes%2.txt could not be written: disk full");
}

TEST(CatalogueSeam, WithoutCataloguesATextIsItsEnglishWords) {
  const Catalogues* inUse = useCatalogues(nullptr);
  EXPECT_EQ(translated(inCatalogue("Tests", "Next"), Language::Ukrainian), "Next");
  EXPECT_EQ(translatedCount(inCatalogueCounted("Tests", "%n answer(s)"), Language::Russian, 21),
            "21 answer(s)");
  useCatalogues(inUse);
}

}  // namespace
}  // namespace zorvik::testing
