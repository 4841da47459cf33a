// A final without a single mistake: the final box lights up, the fanfare plays,
// and after the title a slideshow of every picture ends with the victory banner.

#include "game/form.h"
#include "game/picture_numbers.h"

namespace zorvik {
namespace {

constexpr int SlideInterval = 2500;
constexpr int TitlePoints = 12;
constexpr Rgb FinalBoxLit = 0xFF3333;

}  // namespace

void TForm1::celebrateWonFinal() {
  Panel[FinalBox].color = FinalBoxLit;
  Panel[FinalBox].raised = true;
  PlayCue(platform_.media.findCue(Cue::CueFinalWon));
  Timer4.setInterval(SlideInterval);
  State.SlideNo = 0;
  Panel[QuestionPanel].fontPoints = TitlePoints;
  Panel[QuestionPanel].caption = text(TextKey::TextFinalTitle, UiLanguage());
  // Without a readable caption file the slides simply go without captions.
  State.Captions = platform_.media.openCaptionFile(UiLanguage());
  Timer4.setEnabled(true);
}

// One slide per tick, from 0.jpg upward, until the first missing picture.
void TForm1::slideshowStep() {
  std::optional<std::string> slide;
  if (State.SlideNo < PictureFileCount) slide = platform_.media.findPicture(State.SlideNo);
  if (slide) {
    Panel[QuestionPanel].caption = State.Captions ? State.Captions->readLine() : std::string();
    LoadPicture(std::move(slide));
    ++State.SlideNo;
  } else {
    Label[VictoryBanner].caption = text(TextKey::TextVictory, UiLanguage());
    Label[VictoryBanner].visible = true;
    State.Captions.reset();
    Timer4.setEnabled(false);
  }
}

}  // namespace zorvik
