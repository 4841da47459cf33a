#pragma once

#include <string>
#include <string_view>

namespace zorvik {

// A question such as "7 x 8 = ": at most nine one-byte characters; a longer
// text keeps its first nine. The factors stand at characters 1 and 5.
class QuestionText {
 public:
  static constexpr std::size_t MaxLength = 9;

  QuestionText() = default;
  QuestionText(std::string_view text) : text_(text.substr(0, MaxLength)) {}

  const std::string& str() const { return text_; }
  bool operator==(const QuestionText&) const = default;

 private:
  std::string text_;
};

// "a x b = " for two one-digit factors.
QuestionText questionOf(int factorA, int factorB);

}  // namespace zorvik
