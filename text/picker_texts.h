#pragma once

// The texts of "Who is playing?", the window where each child of a family or
// a class picks their own tile before the game starts, in the game's three
// languages.

#include <string>

#include "text/text_table.h"

namespace zorvik {

enum class PickerText {
  WindowTitle,
  Question,
  Count,  // how many keys there are; stays last
};

// The entry of a key in a language, as UTF-8.
std::string pickerText(PickerText key, Language language);

}  // namespace zorvik
