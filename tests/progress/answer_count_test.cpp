// A count of answers takes the noun's right form in each language.

#include <gtest/gtest.h>

#include "text/progress_texts.h"

namespace zorvik::testing {
namespace {

// Runs a table of languages, counts and expected texts through answerCount and compares the whole
// text, number included. A mismatch is reported with its language and count, and the loop goes on
// to the next row.
TEST(AnswerCount, TakesTheNounsFormForEachCount) {
  struct Case {
    Language language;
    std::int64_t count;
    const char* text;
  };
  // In Ukrainian and Russian the last digit picks the form, except that 11, 111 and 112 take the
  // form of 5: hence 21 is like 1 and 104 like 4, but 111 is not like 1. In English 1 alone is
  // singular, so 21 takes the plural.
  const Case cases[] = {
      {Language::Ukrainian, 1, "1 відповідь"},   {Language::Ukrainian, 2, "2 відповіді"},
      {Language::Ukrainian, 5, "5 відповідей"},  {Language::Ukrainian, 11, "11 відповідей"},
      {Language::Ukrainian, 21, "21 відповідь"}, {Language::Ukrainian, 22, "22 відповіді"},
      {Language::Ukrainian, 0, "0 відповідей"},  {Language::Ukrainian, 112, "112 відповідей"},
      {Language::Russian, 1, "1 ответ"},         {Language::Russian, 2, "2 ответа"},
      {Language::Russian, 5, "5 ответов"},       {Language::Russian, 11, "11 ответов"},
      {Language::Russian, 21, "21 ответ"},       {Language::Russian, 22, "22 ответа"},
      {Language::Russian, 111, "111 ответов"},   {Language::Russian, 104, "104 ответа"},
      {Language::English, 1, "1 answer"},        {Language::English, 2, "2 answers"},
      {Language::English, 5, "5 answers"},       {Language::English, 11, "11 answers"},
      {Language::English, 21, "21 answers"},     {Language::English, 22, "22 answers"},
      {Language::English, 0, "0 answers"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(answerCount(c.count, c.language), c.text)
        << "language " << static_cast<int>(c.language) << ", count " << c.count;
  }
}

}  // namespace
}  // namespace zorvik::testing
