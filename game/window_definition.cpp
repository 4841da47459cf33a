#include "build_settings.h"
#include "game/board.h"
#include "game/form.h"
#include "game/stage_tables.h"

namespace zorvik {

// The values fill FooterSettings by position, so their order here must follow the order of its
// members.
FooterSettings builtInFooterSettings() {
  return {build_settings::PublisherSiteName, build_settings::PublisherAddress,
          build_settings::DeveloperSiteName, build_settings::DeveloperAddress};
}

// Every control as the window is designed, before FormCreate runs.
TForm1::TForm1(Platform platform, FooterSettings footer)
    : platform_(platform), footer_(std::move(footer)) {
  Caption = text(TextKey::TextWindowCaption, Language::Ukrainian);

  for (int cell = 1; cell <= CellCount; ++cell) {
    xpButton[cell].geometry = CellsAtRest[cell].geometry;
    xpButton[cell].captionColor = CellsAtRest[cell].captionColor;
  }
  // The answer cells are designed with the answers of the run's first attempt.
  for (int cell = 1; cell <= QuestionsPerTable; ++cell)
    xpButton[cell].caption = std::to_string(StartCaptions[cell - 1]);

  xpButton[NextButton].caption = text(TextKey::TextNextButton, Language::Ukrainian);
  xpButton[NextButton].geometry = {133, 393, 113, 30};

  Image2.builtIn = true;
  Image2.load("background.jpg");

  Panel[QuestionPanel].color = 0x004A95;
  for (int box = 2; box <= 9; ++box) Panel[box].caption = "*" + std::to_string(box);
  Panel[FinalBox].caption = text(TextKey::TextFinalMarker, Language::Ukrainian);

  Label[DownloadLabel] = {text(TextKey::DownloadLabelAtStart, Language::Ukrainian), colors::Silver,
                          true};
  Label[PublisherLink] = {footer_.publisherSiteName, colors::LinkAtRest, true};
  Label[DeveloperLabel] = {text(TextKey::DeveloperLabelAtStart, Language::Ukrainian),
                           colors::Silver, true};
  Label[DeveloperLink] = {footer_.developerSiteName, colors::LinkAtRest, true};
  Label[CreditLabel] = {text(TextKey::TextAuthorCredit, Language::Ukrainian), colors::Silver, true};
  Label[WrongCountLabel] = {"0", 0x242424, true};
  Label[RightCountLabel] = {"0", 0x242424, true};
  Label[VictoryBanner] = {"", 0xFEE481, false};

  UA1 = {"Українська", true};
  RU1 = {"Русский", false};
  EN1 = {"English", false};
}

}  // namespace zorvik
