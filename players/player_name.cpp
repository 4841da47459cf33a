#include "players/player_name.h"

#include <array>

#include "unicode/utf8.h"

namespace zorvik {
namespace {

// Unicode's White_Space characters.
bool isWhiteSpace(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

// C0, DEL and C1, and the line and paragraph separators, which break a line
// as a line feed does.
bool isControl(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

// A run of capitals whose small letters lie `offset` above them.
struct CaseRange {
  char32_t first;
  char32_t last;
  char32_t offset;
};

// Where capitals and small letters alternate, each capital at an even or odd
// code point as `capitalsOdd` says, its small letter right after it.
struct CasePairs {
  char32_t first;
  char32_t last;
  bool capitalsOdd;
};

constexpr auto CaseRanges = std::to_array<CaseRange>({
    {0x41, 0x5A, 0x20},    // A-Z
    {0xC0, 0xD6, 0x20},    // À-Ö
    {0xD8, 0xDE, 0x20},    // Ø-Þ
    {0x388, 0x38A, 0x25},  // Έ-Ί
    {0x38E, 0x38F, 0x3F},  // Ύ-Ώ
    {0x391, 0x3A1, 0x20},  // Α-Ρ
    {0x3A3, 0x3AB, 0x20},  // Σ-Ϋ
    {0x400, 0x40F, 0x50},  // Ѐ-Џ: Ё, Є, І, Ї, Ў and the others
    {0x410, 0x42F, 0x20},  // А-Я
});

constexpr auto CasePairRanges = std::to_array<CasePairs>({
    {0x370, 0x373, false},  // Ͱ-ͳ
    {0x376, 0x377, false},  // Ͷ ͷ
    {0x100, 0x12F, false},  // Ā-į
    {0x132, 0x137, false},  // Ĳ-ķ
    {0x139, 0x148, true},   // Ĺ-ň
    {0x14A, 0x177, false},  // Ŋ-ŷ
    {0x179, 0x17E, true},   // Ź-ž
    {0x1A0, 0x1A5, false},  // Ơ-ƥ, of Vietnamese
    {0x1CD, 0x1DC, true},   // Ǎ-ǜ
    {0x1DE, 0x1EF, false},  // Ǟ-ǯ
    {0x1F8, 0x21F, false},  // Ǹ-ȟ, Romanian Ș and Ț among them
    {0x222, 0x233, false},  // Ȣ-ȳ
    {0x246, 0x24F, false},  // Ɇ-ɏ
    {0x3D8, 0x3EF, false},  // Greek archaic letters and Coptic
    {0x460, 0x481, false},  // Ѡ-ҁ
    {0x48A, 0x4BF, false},  // Ҋ-ҿ, Ґ among them
    {0x4C1, 0x4CE, true},   // Ӂ-ӎ
    {0x4D0, 0x52F, false},  // Ӑ-ԯ
});

// The simple case fold of one code point, as Unicode's CaseFolding.txt gives
// it for status C and S, for Latin-1, Latin Extended-A, the regular runs of
// Latin Extended-B, Greek and Cyrillic; any other character is its own fold.
char32_t folded(char32_t c) {
  for (const CaseRange& range : CaseRanges) {
    if (c >= range.first && c <= range.last) return c + range.offset;
  }
  for (const CasePairs& pairs : CasePairRanges) {
    if (c >= pairs.first && c <= pairs.last && (c % 2 == 1) == pairs.capitalsOdd) return c + 1;
  }
  switch (c) {
    case 0xB5:  // micro sign
      return 0x3BC;
    case 0x178:  // Ÿ
      return 0xFF;
    case 0x17F:  // long s
      return 's';
    case 0x386:  // Ά
      return 0x3AC;
    case 0x38C:  // Ό
      return 0x3CC;
    case 0x3C2:  // final sigma
      return 0x3C3;
    case 0x3CF:  // Ϗ
      return 0x3D7;
    case 0x3D0:  // beta symbol
      return 0x3B2;
    case 0x3D1:  // theta symbol
      return 0x3B8;
    case 0x3D5:  // phi symbol
      return 0x3C6;
    case 0x3D6:  // pi symbol
      return 0x3C0;
    case 0x3F0:  // kappa symbol
      return 0x3BA;
    case 0x3F1:  // rho symbol
      return 0x3C1;
    case 0x3F4:  // capital theta symbol
      return 0x3B8;
    case 0x3F5:  // lunate epsilon symbol
      return 0x3B5;
    case 0x3F7:  // Ϸ
      return 0x3F8;
    case 0x3F9:  // capital lunate sigma
      return 0x3F2;
    case 0x3FA:  // Ϻ
      return 0x3FB;
    case 0x1AF:  // Ư, of Vietnamese
      return 0x1B0;
    case 0x345:  // the iota written under a letter
      return 0x3B9;
    case 0x37F:  // Ϳ
      return 0x3F3;
    case 0x3FD:  // Ͻ
    case 0x3FE:  // Ͼ
    case 0x3FF:  // Ͽ
      return c - 0x82;
    case 0x4C0:  // palochka
      return 0x4CF;
    default:
      break;
  }
  return c;
}

}  // namespace

std::string trimmedName(std::string_view utf8) {
  std::size_t start = 0;
  std::size_t end = 0;
  bool inName = false;
  for (std::size_t at = 0; at < utf8.size();) {
    const std::optional<Utf8Character> c = utf8CharacterAt(utf8, at);
    const std::size_t length = c ? c->length : 1;
    if (!c || !isWhiteSpace(c->value)) {
      if (!inName) start = at;
      inName = true;
      end = at + length;
    }
    at += length;
  }
  return std::string(utf8.substr(start, end - start));
}

std::optional<NameRefusal> whyNameIsRefused(std::string_view trimmedUtf8) {
  if (trimmedUtf8.empty()) return NameRefusal::Empty;
  std::size_t characters = 0;
  bool control = false;
  for (std::size_t at = 0; at < trimmedUtf8.size();) {
    const std::optional<Utf8Character> c = utf8CharacterAt(trimmedUtf8, at);
    if (!c) return NameRefusal::NotText;
    control = control || isControl(c->value);
    ++characters;
    at += c->length;
  }
  if (control) return NameRefusal::ControlCharacter;
  if (characters > MaxPlayerNameCharacters) return NameRefusal::TooLong;
  return std::nullopt;
}

std::string foldedName(std::string_view utf8) {
  std::string fold;
  fold.reserve(utf8.size());
  for (std::size_t at = 0; at < utf8.size();) {
    const std::optional<Utf8Character> c = utf8CharacterAt(utf8, at);
    if (!c) {
      fold += utf8[at++];
      continue;
    }
    appendUtf8(fold, folded(c->value));
    at += c->length;
  }
  return fold;
}

bool sameName(std::string_view a, std::string_view b) { return foldedName(a) == foldedName(b); }

}  // namespace zorvik
