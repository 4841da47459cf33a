#pragma once

#include <string>

#include "record/progress_record.h"

namespace zorvik {

// The line for stderr when `player` is a name the record holds no answers
// for, naming the players it holds: most likely the name was mistyped. Empty
// when the player has answers, and for the default player (""). Throws as
// reading the record does.
std::string unknownPlayerLine(ProgressRecord& record, const std::string& player);

}  // namespace zorvik
