#pragma once

// A child's name as the record keeps it and as a grown-up types it: trimmed of
// white space at both ends, 1 to 40 characters, no control characters, and
// the same name whatever the case of its letters ("Анна" and "анна" are one
// child). Plain C++, no toolkit: the record and the command line judge names
// by the same rule as the windows.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zorvik {

// Characters, not bytes: "Олександра" is 10 however it is encoded.
inline constexpr std::size_t MaxPlayerNameCharacters = 40;

// Why a name cannot be given.
enum class NameRefusal {
  Empty,             // nothing left once trimmed
  TooLong,           // more than MaxPlayerNameCharacters
  ControlCharacter,  // a tab, a line break or another control character
  NotText,           // bytes that are not UTF-8
  Taken,             // another child of the record has it already, in any case
  NotThere,          // no child of the record has it
};

// `utf8` without the white space at its ends.
std::string trimmedName(std::string_view utf8);

// Why a trimmed name cannot be a child's name (Empty, TooLong,
// ControlCharacter or NotText); nothing when it can.
std::optional<NameRefusal> whyNameIsRefused(std::string_view trimmedUtf8);

// The form two names are compared in: each letter in its simple case fold.
// Two names are the same name when their folded forms are equal.
std::string foldedName(std::string_view utf8);
bool sameName(std::string_view a, std::string_view b);

}  // namespace zorvik
