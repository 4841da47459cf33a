// One language rule for every window and the command line: the board starts
// Ukrainian, the grown-ups' windows and the command line speak the desktop's
// language when it is one of the game's, else English.

#include "text/language_rule.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace zorvik::testing {
namespace {

using Variables = std::map<std::string, std::string>;

// The reader keeps a reference to the map and hands out pointers into its strings, so the map must
// outlive every call. A temporary map, as in the console test, lasts just to the end of the full
// expression that reads it.
VariableReader readerOf(const Variables& variables) {
  return [&variables](const char* name) -> const char* {
    const auto found = variables.find(name);
    // Null stands for an unset variable, while one set to "" gives an empty string; the empty
    // LANGUAGE row needs that difference.
    return found == variables.end() ? nullptr : found->second.c_str();
  };
}

TEST(LanguageRule, TheDesktopsLanguageComesFromTheFirstVariableSet) {
  struct Case {
    Variables variables;
    std::optional<Language> language;
  };
  // The first variable with a value decides alone: "de:uk" gives no language, though both its
  // second entry and LANG name Ukrainian. An empty LANGUAGE is passed over, and LC_ALL then beats
  // LANG.
  const Case cases[] = {
      {{{"LANG", "uk_UA.UTF-8"}}, Language::Ukrainian},
      {{{"LANG", "ru_RU.UTF-8"}}, Language::Russian},
      {{{"LANG", "en_GB.UTF-8"}}, Language::English},
      {{{"LANG", "C"}}, Language::English},
      {{{"LANG", "POSIX"}}, Language::English},
      {{{"LANG", "C.UTF-8"}}, Language::English},
      {{{"LANG", "de_DE.UTF-8"}}, std::nullopt},
      {{}, std::nullopt},
      {{{"LANGUAGE", "ru:uk"}, {"LANG", "uk_UA.UTF-8"}}, Language::Russian},  // its first entry
      {{{"LANGUAGE", "de:uk"}, {"LANG", "uk_UA.UTF-8"}}, std::nullopt},
      {{{"LANGUAGE", ""}, {"LC_ALL", "uk_UA.UTF-8"}, {"LANG", "ru_RU.UTF-8"}}, Language::Ukrainian},
      {{{"LC_MESSAGES", "ru_RU.UTF-8"}, {"LANG", "en_US.UTF-8"}}, Language::Russian},
      {{{"LC_ALL", "uk_UA.UTF-8@euro"}}, Language::Ukrainian},
  };
  for (const Case& c : cases) {
    const Variables& variables = c.variables;
    // The label is the value of the alphabetically first name, so the "ru:uk" row is labelled
    // uk_UA.UTF-8. An empty map has no first entry to read.
    EXPECT_EQ(desktopLanguage(readerOf(variables)), c.language)
        << (variables.empty() ? "nothing set" : variables.begin()->second);
  }
}

TEST(LanguageRule, TheBoardStartsUkrainianAndTheGrownUpsWindowsEnglish) {
  const Variables german{{"LANG", "de_DE.UTF-8"}};
  const Variables russian{{"LANG", "ru_RU.UTF-8"}};
  const AskedLanguage nothing;
  const AskedLanguage desktops = *askedLanguageOf("auto");
  const AskedLanguage english = *askedLanguageOf("en");

  // With nothing asked, the board ignores even a Russian desktop; nullopt leaves the choice to the
  // caller.
  EXPECT_EQ(boardLanguage(nothing, readerOf(russian)), std::nullopt);
  EXPECT_EQ(boardLanguage(desktops, readerOf(russian)), Language::Russian);
  EXPECT_EQ(boardLanguage(desktops, readerOf(german)), std::nullopt);
  EXPECT_EQ(boardLanguage(english, readerOf(russian)), Language::English);

  // Unlike the board, these windows follow the desktop without being asked.
  EXPECT_EQ(readersLanguage(nothing, readerOf(russian)), Language::Russian);
  EXPECT_EQ(readersLanguage(desktops, readerOf(german)), Language::English);
  EXPECT_EQ(readersLanguage(english, readerOf(russian)), Language::English);

  EXPECT_FALSE(askedLanguageOf("de"));
  // Codes are matched by case.
  EXPECT_FALSE(askedLanguageOf("UK"));
}

TEST(LanguageRule, OnlyAUtf8ConsoleGetsUnicode) {
  EXPECT_EQ(consoleTextForm(readerOf({{"LANG", "uk_UA.UTF-8"}})), TextForm::Unicode);
  EXPECT_EQ(consoleTextForm(readerOf({{"LANG", "C.utf8"}})), TextForm::Unicode);
  EXPECT_EQ(consoleTextForm(readerOf({{"LANG", "C"}})), TextForm::PlainAscii);
  EXPECT_EQ(consoleTextForm(readerOf({{"LC_ALL", "C"}, {"LANG", "en_US.UTF-8"}})),
            TextForm::PlainAscii);
  EXPECT_EQ(consoleTextForm(readerOf({})), TextForm::PlainAscii);
  // Only the typographic signs are replaced; Cyrillic letters pass through unchanged.
  EXPECT_EQ(inPlainAscii("7 × 8 … “Anna” — «Аня»"), "7 x 8 ... \"Anna\" - \"Аня\"");
}

}  // namespace
}  // namespace zorvik::testing
