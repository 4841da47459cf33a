#pragma once

// Every interface text of the game in its three languages.

#include <string>

namespace zorvik {

enum class Language { Ukrainian, Russian, English };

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
  Count,  // how many keys there are; stays last
};

// The entry of a key in a language, as UTF-8.
std::string text(TextKey key, Language language);

// How a practice round went: "Practice: 8 of 9 right".
std::string practiceResultText(Language language, int right, int asked);

// TextBackToTable and TextOnToTable with their number: the number follows the
// text directly, and the English "on to the table" names it twice.
std::string textWithNumber(TextKey key, Language language, int number);

}  // namespace zorvik
