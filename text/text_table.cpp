/*
 * Finds the game's own interface texts by key and language. text() answers three keys itself, from
 * constants and the build settings, and sends the rest through the table to translated().
 * textWithNumber() and practiceResultText() go one step further and fill the marks with numbers.
 */
#include "text/text_table.h"

#include <array>

#include "build_settings.h"
#include "text/catalogue.h"
#include "text/filled_text.h"

namespace zorvik {
namespace {

// Every blank counts: several texts start or end with blanks, or have two
// between words, and "Let`s" is written with the grave accent. The window's
// caption, the author's credit and the caption files' names are no
// translator's: their rows stay empty.
constexpr auto WindowTexts = std::to_array<CatalogueText>({
    {},
    inCatalogue("Game", "Download this and other programs on the "),
    inCatalogue("Game", "Site  of  developer "),
    {},
    inCatalogue("Game", "Next"),
    inCatalogue("Game", "Return"),
    inCatalogue("Game", "Final"),
    inCatalogue("Game", "Dragons Hunters"),
    inCatalogue("Game", "Good! But you commit mistakes!"),
    inCatalogue("Game", "Let`s return to final"),
    inCatalogue("Game", "Let`s return to multiplication on %1"),
    inCatalogue("Game", "  Great! Without any mistake!"),
    inCatalogue("Game", "  Lets take finale!"),
    inCatalogue("Game", "  Lets take %1 times %1"),
    inCatalogue("Game", "Victory!"),
    {},
    inCatalogue("Game", "Next: another round"),
    inCatalogue("Game", "Download this and other programs on the site:"),
    inCatalogue("Game", "Developer's site:"),
});
// The empty rows count too. They hold the places of keys 0, 3 and 15; without the first one, every
// later key would get its neighbour's text.
static_assert(WindowTexts.size() == static_cast<std::size_t>(TextKey::Count),
              "one row for each key");

// With no default, a compiler that checks switches can point out a language that has no case.
std::string authorCredit(Language language) {
  switch (language) {
    case Language::Russian:
      return build_settings::AuthorCreditRussian;
    case Language::English:
      return build_settings::AuthorCreditEnglish;
    case Language::Ukrainian:
      break;
  }
  return build_settings::AuthorCreditUkrainian;
}

std::string captionFileName(Language language) {
  switch (language) {
    case Language::Russian:
      return "umnru.tab";
    case Language::English:
      return "umnen.tab";
    case Language::Ukrainian:
      break;
  }
  return "umnua.tab";
}

}  // namespace

// The three keys named here must be caught before the table is read, since their rows hold no
// words.
std::string text(TextKey key, Language language) {
  switch (key) {
    case TextKey::TextWindowCaption:
      return "Zorvik 2.0";
    case TextKey::TextAuthorCredit:
      return authorCredit(language);
    case TextKey::CaptionFileName:
      return captionFileName(language);
    default:
      return translated(WindowTexts[static_cast<std::size_t>(key)], language);
  }
}

std::string practiceResultText(Language language, int right, int asked) {
  // This text has no TextKey, so it stands outside the table. The order of the arguments gives the
  // marks their meaning: right is %1 and asked is %2.
  return filled(translated(inCatalogue("Game", "Practice: %1 of %2 right"), language),
                {std::to_string(right), std::to_string(asked)});
}

std::string textWithNumber(TextKey key, Language language, int number) {
  // For TextOnToTable and 7 the English is "  Lets take 7 times 7", with its two leading blanks
  // kept.
  return filled(text(key, language), {std::to_string(number)});
}

}  // namespace zorvik
