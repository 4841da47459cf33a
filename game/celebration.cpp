// A final without a single mistake: the final box lights up, the fanfare plays,
// and after the title a slideshow of every picture ends with the victory banner.

#include "game/form.h"
#include "media/media_files.h"

namespace zorvik {
namespace {

constexpr int SlideInterval = 2500;
constexpr int SlideCount = 40;  // 0.jpg .. 39.jpg
constexpr int TitlePoints = 12;

}  // namespace

void TForm1::celebrateWonFinal() {
  Panel[10].color = 0xFF3333;
  Panel[10].raised = true;
  PlayCue(CueFinalWon);
  Timer4.setInterval(SlideInterval);
  State.SlideNo = 0;
  Panel[1].fontPoints = TitlePoints;
  Panel[1].caption = text(TextKey::TextFinalTitle, UiLanguage());
  // Without a readable caption file the slides simply go without captions.
  const std::string captionPath = ImageFolder + text(TextKey::CaptionFileName, UiLanguage());
  if (auto found = platform_.files.find(captionPath)) {
    State.Captions = std::make_unique<CaptionFile>(platform_.files.openForReading(*found));
  }
  Timer4.setEnabled(true);
}

// One slide per tick, from 0.jpg upward, until the first missing picture.
void TForm1::slideshowStep() {
  const std::string slidePath = picturePath(std::to_string(State.SlideNo));
  if (State.SlideNo < SlideCount && platform_.files.find(slidePath)) {
    State.SlideCaption = State.Captions ? State.Captions->readLine() : std::string();
    Panel[1].caption = State.SlideCaption;
    LoadPicture(slidePath);
    ++State.SlideNo;
  } else {
    Label[8].caption = text(TextKey::TextVictory, UiLanguage());
    Label[8].visible = true;
    State.Captions.reset();
    Timer4.setEnabled(false);
  }
}

}  // namespace zorvik
