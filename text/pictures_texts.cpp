#include "text/pictures_texts.h"

#include <array>

#include "text/in_three_languages.h"

namespace zorvik {
namespace {

constexpr auto PicturesRows = std::to_array<InThreeLanguages>({
    {"Zorvik 2.0 — мої малюнки", "Zorvik 2.0 — мои картинки", "Zorvik 2.0 — my pictures"},
    {"Гра показує ваші малюнки, підписи й мелодії замість своїх. Вони лежать у %1.",
     "Игра показывает ваши картинки, подписи и мелодии вместо своих. Они лежат в %1.",
     "The game shows your pictures, captions and melodies instead of its own. They lie in %1."},
    {"Підписи:", "Подписи:", "Captions:"},
    {"Малюнок %1", "Картинка %1", "Picture %1"},
    {"від вас", "от вас", "yours"},
    {"з гри", "из игры", "the game's"},
    {"Мелодія: %1", "Мелодия: %1", "Melody: %1"},
    {"Без мелодії", "Без мелодии", "No melody"},
    {"Замінити малюнок…", "Заменить картинку…", "Replace picture…"},
    {"Замінити мелодію…", "Заменить мелодию…", "Replace melody…"},
    {"Слухати", "Слушать", "Play"},
    {"Повернути з гри", "Вернуть из игры", "Use the game's again"},
    {"Малюнки", "Картинки", "Pictures"},
    {"Звуки", "Звуки", "Sounds"},
    {"Не змінено", "Не изменено", "Not changed"},
    {"Мої малюнки…", "Мои картинки…", "My pictures…"},
    {"Повернути малюнок %1 з гри замість вашого? Ваш малюнок, мелодію й підписи до нього буде "
     "видалено.",
     "Вернуть картинку %1 из игры вместо вашей? Ваша картинка, мелодия и подписи к ней будут "
     "удалены.",
     "Put the game's picture %1 back in place of yours? Your picture, melody and captions for it "
     "are deleted."},
    {"Повернути", "Вернуть", "Put it back"},
    {"Скасувати", "Отмена", "Cancel"},
});
static_assert(PicturesRows.size() == static_cast<std::size_t>(PicturesText::Count),
              "one row for each key");

}  // namespace

std::string picturesText(PicturesText key, Language language) {
  return PicturesRows[static_cast<std::size_t>(key)].in(language);
}

}  // namespace zorvik
