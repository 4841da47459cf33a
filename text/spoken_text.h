#pragma once

// The texts a screen reader speaks but the window never shows: the word after
// each judged answer, and the names of the controls that show no words of
// their own. Each in the three languages of the game.

#include <string>

#include "text/text_table.h"

namespace zorvik {

enum class SpokenKey {
  SpokenRight,         // a right answer; must sound unlike SpokenWrong
  SpokenWrong,         // a wrong answer
  SpokenRightGauge,    // Gauge2 and Label7
  SpokenWrongGauge,    // Gauge1 and Label6
  SpokenOutOf,         // between the count and the gauge's maximum: "3 of 9"
  SpokenTableBox,      // a box of the stage strip, followed by its table
  SpokenPassed,        // after a box whose table is passed
  SpokenNotPassed,     // after a box whose table is still to come
  SpokenBlankCell,     // a ring cell that carries no number
  SpokenBoardPicture,  // Image1
  SpokenBackground,    // Image2
  Count,               // how many keys there are; stays last
};

// The entry of a key in a language, as UTF-8.
std::string spokenText(SpokenKey key, Language language);

}  // namespace zorvik
