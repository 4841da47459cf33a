#pragma once

// Filling in the places a text leaves for what is shown with it.

#include <initializer_list>
#include <string>
#include <string_view>

namespace zorvik {

// The text with every `place` in it replaced by `with`.
std::string replacedEverywhere(std::string text, std::string_view place, std::string_view with);

// "%1", "%2", ... replaced by the arguments in turn, wherever they stand, so a
// translation may put them in its own order or name one twice.
std::string filled(const std::string& text, std::initializer_list<std::string_view> arguments);

}  // namespace zorvik
