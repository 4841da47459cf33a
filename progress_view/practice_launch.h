#pragma once

// What "Practise these now" starts: the game itself, in practice rounds for
// the player on show and in the window's language.

#include <QStringList>
#include <string>

#include "text/text_table.h"

namespace zorvik {

// The game's command line for it, without the program: --practice, --player
// NAME unless it is the default player, and --language.
QStringList practiceArguments(const std::string& player, Language language);

// Starts this program again with `arguments`, as a process of its own that
// goes on when this one ends; no shell reads them. False when it could not be
// started.
bool startThisProgram(const QStringList& arguments);

}  // namespace zorvik
