/*
 * Decides the language and the console's character form from the command line's word and the
 * environment. The word becomes an AskedLanguage first; boardLanguage() and readersLanguage() then
 * weigh it, and turn to desktopLanguage() where no language was named. Variables are read through
 * the VariableReader passed in, so the rules themselves never touch the real environment.
 */
#include "text/language_rule.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

#include "text/language_code.h"

namespace zorvik {

std::optional<AskedLanguage> askedLanguageOf(std::string_view word) {
  if (word == "auto") return AskedLanguage{AskedLanguage::Kind::Desktops};
  if (const std::optional<Language> named = languageOfCode(word)) {
    return AskedLanguage{AskedLanguage::Kind::Named, *named};
  }
  return std::nullopt;
}

const char* environmentVariable(const char* name) { return std::getenv(name); }

std::optional<Language> desktopLanguage(const VariableReader& environment) {
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = environment(name);
    // A variable set to an empty string counts as not set, and the next one is tried.
    if (!value || !*value) continue;
    // "uk_UA.UTF-8@euro" and "uk:ru" both start with the language's code.
    const std::string_view setting(value);
    // With none of these marks the whole setting is the code; "C.UTF-8" is cut to "C".
    const std::string_view code = setting.substr(0, setting.find_first_of("_.@:"));
    if (code == "C" || code == "POSIX") return Language::English;
    // The first variable set decides even when its language is not the game's: "de:uk" gives
    // nothing, and the later variables are not asked.
    return languageOfCode(code);
  }
  return std::nullopt;
}

TextForm consoleTextForm(const VariableReader& environment) {
  for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = environment(name);
    if (!value || !*value) continue;
    std::string setting(value);
    // Both "UTF-8" and "utf8" are in use, so case is dropped; the unsigned char keeps bytes above
    // 127 valid for tolower.
    std::transform(setting.begin(), setting.end(), setting.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const bool utf8 =
        setting.find(".utf-8") != std::string::npos || setting.find(".utf8") != std::string::npos;
    return utf8 ? TextForm::Unicode : TextForm::PlainAscii;
  }
  return TextForm::PlainAscii;
}

std::optional<Language> boardLanguage(const AskedLanguage& asked,
                                      const VariableReader& environment) {
  switch (asked.kind) {
    case AskedLanguage::Kind::Named:
      return asked.named;
    case AskedLanguage::Kind::Desktops:
      return desktopLanguage(environment);
    case AskedLanguage::Kind::Nothing:
      break;
  }
  return std::nullopt;
}

Language readersLanguage(const AskedLanguage& asked, const VariableReader& environment) {
  if (asked.kind == AskedLanguage::Kind::Named) return asked.named;
  // Without a named language, Nothing and Desktops are treated alike here, unlike in
  // boardLanguage().
  return desktopLanguage(environment).value_or(Language::English);
}

}  // namespace zorvik
