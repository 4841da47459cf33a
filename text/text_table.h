#pragma once

// Every interface text of the game, in the language asked for.

#include <string>

#include "text/language.h"

namespace zorvik {

enum class TextKey {
  TextWindowCaption,
  TextDownloadLabel,
  TextDeveloperLabel,
  TextAuthorCredit,
  TextNextButton,
  TextReturnButton,
  TextFinalMarker,
  TextFinalTitle,
  TextMistakes,
  TextBackToFinal,
  TextBackToTable,
  TextPerfect,
  TextOnToFinal,
  TextOnToTable,
  TextVictory,
  CaptionFileName,
  TextPracticeAgain,
  // What Label1 and Label3 show before the first language click: single
  // blanks and a colon, unlike TextDownloadLabel and TextDeveloperLabel.
  DownloadLabelAtStart,
  DeveloperLabelAtStart,
  Count,  // how many keys there are; stays last
};

// The entry of a key in a language, as UTF-8. TextBackToTable and
// TextOnToTable hold "%1" where their number goes.
std::string text(TextKey key, Language language);

// How a practice round went: "Practice: 8 of 9 right".
std::string practiceResultText(Language language, int right, int asked);

// TextBackToTable and TextOnToTable with their number, in the place the
// language gives it: the English "on to the table" names it twice.
std::string textWithNumber(TextKey key, Language language, int number);

}  // namespace zorvik
