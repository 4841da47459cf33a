/*
 * Builds the sentence that tells a grown-up why a child's name was refused. The refusal picks a
 * row, the language picks one of its three texts, and the marks in a copy of that text are then
 * replaced by the limit and the name.
 */
#include "text/player_name_texts.h"

#include <array>
#include <utility>

#include "text/in_three_languages.h"

namespace zorvik {
namespace {

// In the order of NameRefusal; "%1" stands for the name and "%2" for the
// most characters a name may have.
constexpr auto RefusalRows = std::to_array<InThreeLanguages>({
    {"Напишіть ім'я дитини.", "Напишите имя ребёнка.", "Type the child's name."},
    {"Ім'я задовге: щонайбільше %2 знаків.", "Имя слишком длинное: не больше %2 знаков.",
     "The name is too long: %2 characters at most."},
    {"В імені не може бути табуляції, розриву рядка чи іншого керівного знака.",
     "В имени не может быть табуляции, разрыва строки или другого управляющего знака.",
     "A name cannot hold a tab, a line break or another control character."},
    {"Ім'я містить знаки, яких не можна прочитати.",
     "Имя содержит знаки, которые нельзя прочитать.",
     "The name holds characters that cannot be read."},
    {"Дитина на ім'я «%1» уже є.", "Ребёнок с именем «%1» уже есть.",
     "There is a child called “%1” already."},
    {"Дитини на ім'я «%1» немає.", "Ребёнка с именем «%1» нет.", "There is no child called “%1”."},
});
// NameRefusal has no Count, so the number of rows is worked out from NotThere, which has to stay
// the last value.
static_assert(RefusalRows.size() == static_cast<std::size_t>(NameRefusal::NotThere) + 1,
              "one row for each refusal");

}  // namespace

std::string playerNameRefusalText(NameRefusal refusal, const std::string& name, Language language) {
  std::string text = RefusalRows[static_cast<std::size_t>(refusal)].in(language);
  // The name last, so that a "%2" in it stays as typed.
  for (const auto& [mark, value] :
       {std::pair<std::string, std::string>{"%2", std::to_string(MaxPlayerNameCharacters)},
        {"%1", name}}) {
    // A text without the mark is left as it is, so every row goes through the same two steps. Only
    // the first place is filled, which is enough as no row holds a mark twice. The marks are
    // ASCII, so in UTF-8 a match cannot begin inside a Cyrillic letter.
    if (const std::size_t at = text.find(mark); at != std::string::npos) {
      text.replace(at, mark.size(), value);
    }
  }
  return text;
}

}  // namespace zorvik
