#pragma once

// Which language a window or the command line speaks, decided in one place
// for every window. The board starts in Ukrainian, as the game's rules have
// it, unless the command line names another; the grown-ups' windows and the
// command line speak the desktop's language when it is one of the game's, and
// English otherwise. A window opened from another speaks the other's language.

#include <functional>
#include <optional>
#include <string_view>

#include "text/language.h"
#include "text/reader_language.h"

namespace zorvik {

// What the command line's --language asked for.
struct AskedLanguage {
  enum class Kind { Nothing, Desktops, Named };
  Kind kind = Kind::Nothing;
  Language named = Language::English;  // for Named only
};

// "uk", "ru", "en" or "auto"; nothing for any other word.
std::optional<AskedLanguage> askedLanguageOf(std::string_view word);

// The value of an environment variable, nullptr when it is not set.
using VariableReader = std::function<const char*(const char*)>;
const char* environmentVariable(const char* name);

// The desktop's language from LANGUAGE (its first entry), LC_ALL, LC_MESSAGES
// and LANG, the first of them that is set deciding; "C" and "POSIX" are
// English. Nothing when it is none of the game's languages.
std::optional<Language> desktopLanguage(const VariableReader& environment);

// How the console shows text: Unicode when its character set (LC_ALL,
// LC_CTYPE, LANG, the first that is set) is UTF-8, plain ASCII otherwise.
TextForm consoleTextForm(const VariableReader& environment);

// The board's language at start; nothing: the rules' own start, Ukrainian.
std::optional<Language> boardLanguage(const AskedLanguage& asked,
                                      const VariableReader& environment);
// The language of the grown-ups' windows and of the command line.
Language readersLanguage(const AskedLanguage& asked, const VariableReader& environment);

}  // namespace zorvik
