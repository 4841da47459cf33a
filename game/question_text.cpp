/*
 * Builds a question's text by overwriting the two letters of a fixed template.
 */
#include "game/question_text.h"

namespace zorvik {

QuestionText questionOf(int factorA, int factorB) {
  std::string text = "a x b = ";
  text[0] = static_cast<char>('0' + factorA);
  text[4] = static_cast<char>('0' + factorB);
  return QuestionText(text);
}

}  // namespace zorvik
