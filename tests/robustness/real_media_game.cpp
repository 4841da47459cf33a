#include "real_media_game.h"

#include <stdexcept>

#include "app/picture_loader.h"

namespace zorvik::testing {
namespace {

constexpr int BoardSide = 320;
constexpr long BlinkWait = 700;  // a right answer's blink is over by then
constexpr long Step = 50;        // finer than any timer of the game
constexpr long Patience = 600'000;  // no attempt lasts ten minutes, celebration included

}  // namespace

bool LoadedPictureBox::load(const std::string& foundPath) {
  QImage image = loadPicture(foundPath, QSize(BoardSide, BoardSide), nullptr);
  if (image.isNull()) {
    ++refused;
    return false;
  }
  ++decoded;
  onShow = std::move(image);
  return true;
}

RealMediaGame::RealMediaGame(const std::filesystem::path& mediaRoot)
    : files(mediaRoot), form(Platform{files, pictures, recordedSounds, browser, random}), clock(form) {}

void RealMediaGame::playWholeGame() {
  clock.event([&] { form.FormCreate(); });
  playAttempt(1);
  clock.event([&] { form.xpButton26Click(); });
  while (form.State.Stage < FinalStage) {
    playAttempt(0);
    clock.event([&] { form.xpButton26Click(); });
  }
  playAttempt(0);
}

bool RealMediaGame::everySoundReportedUnplayable() const {
  const std::string report = soundErrors.str();
  for (const std::string& path : recordedSounds.played) {
    if (report.find("cannot play " + path) == std::string::npos) return false;
  }
  return !recordedSounds.played.empty();
}

void RealMediaGame::playAttempt(int mistakes) {
  clock.runUntilIdle();  // the deal-in
  for (int i = 0; i < mistakes; ++i) click(clickableCell(false));
  const int questions = form.State.Stage == FinalStage ? QuestionsInFinal : QuestionsPerTable;
  for (int i = 0; i < questions; ++i) {
    click(clickableCell(true));
    clock.advance(BlinkWait);
  }
  runUntilIdleNotingCaptions();
}

void RealMediaGame::click(int cell) {
  if (cell == 0) throw std::logic_error("no cell to click");
  clock.event([&] { cell <= QuestionsPerTable ? form.xpButton1Click(cell) : form.xpButton10Click(cell); });
}

int RealMediaGame::askedProduct() const {
  const std::string& question = form.Panel[1].caption;
  return (question.at(0) - '0') * (question.at(4) - '0');
}

int RealMediaGame::clickableCell(bool withAskedProduct) const {
  const int last = form.State.Stage == FinalStage ? CellCount : QuestionsPerTable;
  const std::string asked = std::to_string(askedProduct());
  for (int cell = 1; cell <= last; ++cell) {
    if (form.xpButton[cell].clickable() && (form.xpButton[cell].caption == asked) == withAskedProduct) {
      return cell;
    }
  }
  return 0;
}

// The slideshow changes the caption over the board with each slide.
void RealMediaGame::runUntilIdleNotingCaptions() {
  int slidesSeen = form.State.SlideNo;
  const long giveUpAt = clock.now() + Patience;
  while (clock.anyTimerRunning()) {
    if (clock.now() > giveUpAt) throw std::runtime_error("a timer never stops");
    clock.advance(Step);
    if (form.State.SlideNo != slidesSeen) {
      slidesSeen = form.State.SlideNo;
      slideCaptions.push_back(form.Panel[1].caption);
    }
  }
}

}  // namespace zorvik::testing
