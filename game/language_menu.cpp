// The language menu: the first click of the run picks the language for good (until
// the 8-bit click counter wraps at click 257).

#include "game/form.h"

namespace zorvik {

void TForm1::UA1Click() { languageClick(Language::Ukrainian); }
void TForm1::RU1Click() { languageClick(Language::Russian); }
void TForm1::EN1Click() { languageClick(Language::English); }

void TForm1::languageClick(Language language) {
  if (++State.LanguageClicks != 1) return;
  showLanguage(language);
}

// The language the game starts in: the menu's first click still chooses.
void TForm1::startInLanguage(Language language) { showLanguage(language); }

void TForm1::showLanguage(Language language) {
  Caption = text(TextKey::TextWindowCaption, language);
  Label[DownloadLabel].caption = text(TextKey::TextDownloadLabel, language);
  Label[DeveloperLabel].caption = text(TextKey::TextDeveloperLabel, language);
  Label[CreditLabel].caption = text(TextKey::TextAuthorCredit, language);
  xpButton[NextButton].caption = text(TextKey::TextNextButton, language);
  Panel[FinalBox].caption = text(TextKey::TextFinalMarker, language);
  UA1.isDefault = language == Language::Ukrainian;
  EN1.isDefault = language == Language::English;
  RU1.isDefault = language == Language::Russian;
}

Language TForm1::UiLanguage() const {
  if (RU1.isDefault) return Language::Russian;
  if (EN1.isDefault) return Language::English;
  return Language::Ukrainian;
}

}  // namespace zorvik
