// A child's name as a grown-up types it: trimmed, checked, and the same name
// in any case, for the alphabets the game's families and classes write in.

#include "players/player_name.h"

#include <gtest/gtest.h>

#include <string>

#include "text/player_name_texts.h"

namespace zorvik::testing {
namespace {

TEST(PlayerName, IsTrimmedOfEveryKindOfWhiteSpaceAtItsEndsOnly) {
  struct Case {
    const char* typed;
    const char* kept;
  };
  const Case cases[] = {
      {"  Anna \t", "Anna"},
      {"\u00A0Анна\u3000", "Анна"},  // no-break and ideographic space
      {"\u2003Anna Maria\u202F", "Anna Maria"},
      {"\nІрина\r\n", "Ірина"},
      {"   ", ""},
      {"", ""},
      {"\xFF Anna ", "\xFF Anna"},  // bytes that are no text are kept, to be refused
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(trimmedName(c.typed), c.kept);
  }
}

TEST(PlayerName, IsRefusedEmptyTooLongWithAControlCharacterOrNotText) {
  const std::string fortyLetters(40, 'a');
  std::string fortyCyrillic;
  for (int i = 0; i < 40; ++i) fortyCyrillic += "ж";  // 80 bytes, 40 characters
  struct Case {
    std::string name;
    std::optional<NameRefusal> refusal;
  };
  const Case cases[] = {
      {"Anna", std::nullopt},
      {"Anna-Maria O'Neil", std::nullopt},
      {fortyLetters, std::nullopt},
      {fortyCyrillic, std::nullopt},
      {"😀", std::nullopt},
      {"", NameRefusal::Empty},
      {fortyLetters + "a", NameRefusal::TooLong},
      {fortyCyrillic + "ж", NameRefusal::TooLong},
      {"An\tna", NameRefusal::ControlCharacter},
      {"An\nna", NameRefusal::ControlCharacter},
      {std::string("An\0na", 5), NameRefusal::ControlCharacter},
      {"An\x7Fna", NameRefusal::ControlCharacter},
      {"An\u0085na", NameRefusal::ControlCharacter},  // C1: next line
      {"An\u009Bna", NameRefusal::ControlCharacter},  // C1: a terminal's escape
      {"An\u2028na", NameRefusal::ControlCharacter},  // line separator
      {"An\u2029na", NameRefusal::ControlCharacter},  // paragraph separator
      {"An\xFFna", NameRefusal::NotText},
      {"An\xD0", NameRefusal::NotText},            // cut short
      {"\xC0\x80", NameRefusal::NotText},          // an overlong NUL
      {"\xED\xA0\x80", NameRefusal::NotText},      // a surrogate
      {"\xF4\x90\x80\x80", NameRefusal::NotText},  // past U+10FFFF
      {"\x80na", NameRefusal::NotText},            // a stray continuation byte
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.name));
    EXPECT_EQ(whyNameIsRefused(c.name), c.refusal);
  }
}

TEST(PlayerName, TwoNamesThatDifferOnlyInCaseAreOneName) {
  struct Case {
    const char* a;
    const char* b;
    bool same;
  };
  const Case cases[] = {
      {"Anna", "aNNA", true},
      {"Анна", "анна", true},
      {"ІРИНА", "ірина", true},
      {"ЇЖАК", "їжак", true},
      {"Ґанна", "ґанна", true},
      {"ЄВА", "єва", true},
      {"ЁЛКА", "ёлка", true},
      {"ЎЛАДЗІМІР", "ўладзімір", true},  // Belarusian short u
      {"ҒАЛИЯ", "ғалия", true},          // Kazakh, in Cyrillic's extended rows
      {"ӘСЕЛ", "әсел", true},
      {"ÉVA", "éva", true},
      {"ØYVIND", "øyvind", true},
      {"ŁUKASZ", "łukasz", true},
      {"ŽANA", "žana", true},
      {"ŐRS", "őrs", true},
      {"ȘTEFAN", "ștefan", true},
      {"ΣΟΦΊΑ", "σοφία", true},
      {"ΆΝΝΑ", "άννα", true},
      {"Ÿ", "ÿ", true},
      {"Anna", "Anne", false},
      {"Анна", "Anna", false},  // Cyrillic and Latin letters look alike but differ
      {"Ирина", "Ірина", false},
      {"Straße", "STRASSE", false},  // a simple fold keeps ß as it is
      {"Anna", "Anna ", false},      // compared as given: the record keeps names trimmed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " / " + c.b);
    EXPECT_EQ(sameName(c.a, c.b), c.same);
  }
  EXPECT_EQ(foldedName("ς"), foldedName("σ")) << "the final sigma is a sigma";
}

// The windows say why a name is refused in the language on show, naming the
// child where it helps, the name as typed even when it looks like a mark.
TEST(PlayerName, EachRefusalHasItsReasonInEachLanguage) {
  const struct {
    NameRefusal refusal;
    const char* english;
  } cases[] = {
      {NameRefusal::Empty, "Type the child's name."},
      {NameRefusal::TooLong, "The name is too long: 40 characters at most."},
      {NameRefusal::ControlCharacter,
       "A name cannot hold a tab, a line break or another control character."},
      {NameRefusal::NotText, "The name holds characters that cannot be read."},
      {NameRefusal::Taken, "There is a child called “Anna %2” already."},
      {NameRefusal::NotThere, "There is no child called “Anna %2”."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.english);
    EXPECT_EQ(playerNameRefusalText(c.refusal, "Anna %2", Language::English), c.english);
    for (const Language language : {Language::Ukrainian, Language::Russian}) {
      const std::string text = playerNameRefusalText(c.refusal, "Anna %2", language);
      EXPECT_NE(text, c.english);
      EXPECT_EQ(text.find("%1"), std::string::npos) << text;
    }
  }
}

}  // namespace
}  // namespace zorvik::testing
