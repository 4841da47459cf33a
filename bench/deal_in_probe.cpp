// The deal-in when the new picture is a parent's own phone photo: every
// picture of the media pack in the working folder is replaced by a 12-Mpixel
// photo (phone_photo.h), first baseline, then progressive. The probe plays
// tables without a mistake in the real window (under Xvfb), answering through
// the game's own click handlers, presses Next, and times every Timer4 tick of
// the deal-in that follows from its timer event to its painted frame. The
// first 25 ticks show a cell each; the 26th lays the new picture under the
// board, which the window decodes on a thread of the picture box's own. Each
// tick is timed as the window's thread works on it (handler and paint), which
// must fit the tick's 50 ms; the photo's time to the screen is told as well.
//
//   zorvik_deal_in_probe <deal-ins of each kind>
//
// Run it in a copy of the media pack: its pictures are written over.

#include <QApplication>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench_table.h"
#include "board_view/desktop_game.h"
#include "media_folder/media_pack_layout.h"
#include "phone_photo.h"
#include "pictures/picture_loader.h"
#include "tick_to_frame.h"
#include "timer_ticks.h"
#include "widgets/window_layout.h"
#include "window_player.h"

namespace zorvik::bench {
namespace {

namespace fs = std::filesystem;
using testing::JpegKind;

constexpr int TickMilliseconds = 50;
// The probe wins tables only: after the eighth, the deal-in brings the final,
// which it does not play.
constexpr int MostDealInsOfEachKind = (FinalStage - 1) / 2;

// Handler plus paint of each tick.
struct DealIn {
  std::vector<double> cellTicks;  // the ticks that showed a cell
  double pictureTick = 0;         // the tick that laid the new picture
  double pictureOnScreen = 0;     // from that tick to the photo on the screen
};

double longestOf(const std::vector<double>& times) {
  return times.empty() ? 0 : *std::max_element(times.begin(), times.end());
}

// One file under every picture name of the pack, so whichever picture the
// game draws, it is this photo.
void putPhotoUnderEveryName(JpegKind kind) {
  const std::vector<std::uint8_t> photo = encodePhonePhoto(kind);
  const fs::path first = picturePath(0);
  std::ofstream out(first, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(photo.data()),
            static_cast<std::streamsize>(photo.size()));
  out.close();
  if (!out) throw std::runtime_error("cannot write " + first.string() + ": is this a media pack?");
  for (int n = 1; n < PictureFileCount; ++n) {
    fs::remove(picturePath(n));
    fs::create_hard_link(first, picturePath(n));
  }
  // A photo the game refused would leave the deal-in's last tick without a
  // frame, and the probe waiting for it.
  std::string error;
  if (loadPicture(first.string(), layout::Image1.size(), &error).isNull()) {
    throw std::runtime_error("the game cannot show our phone photo: " + error);
  }
}

class DealInProbe {
 public:
  DealInProbe()
      : ticks_([this](const QString& timer) { afterTick(timer); }),
        frames_(QStringLiteral("Timer4"), [this](TickTimes times) { framePainted(times); }) {
    game_.start();
  }

  // Plays the attempt on show without a mistake, presses Next and times the
  // deal-in that follows, up to the frame that shows the new picture.
  DealIn nextDealIn() {
    playAttempt();
    dealIn_ = {};
    window_.runHandler([this] { form().xpButton26Click(); });
    waiter_.waitUntil([this] { return !form().Timer4.enabled() && !frames_.frameAwaited(); });
    return dealIn_;
  }

 private:
  TForm1& form() { return window_.form(); }

  void playAttempt() {
    for (int question = 0; question < QuestionsPerTable; ++question) {
      const int cell = cellWithAskedProduct(form());
      window_.runHandler([this, cell] { form().cellClick(cell); });
      waiter_.waitUntil([this] { return !form().Timer1.enabled(); });
    }
    waiter_.waitUntil([this] { return form().phase() == Phase::WaitingForNext; });
  }

  void afterTick(const QString& timer) {
    if (timer == QStringLiteral("Timer4")) frames_.tickHandled();
    waiter_.check();
  }

  void framePainted(TickTimes times) {
    if (form().Timer4.enabled()) {
      dealIn_.cellTicks.push_back(times.working);
    } else {
      dealIn_.pictureTick = times.working;
      dealIn_.pictureOnScreen = times.onScreen;
    }
    waiter_.check();
  }

  DesktopGame game_;
  GameWindow& window_ = game_.window();
  TimerTicks ticks_;
  TickToFrame frames_;
  LoopWaiter waiter_;
  DealIn dealIn_;
};

std::string kindName(JpegKind kind) {
  return kind == JpegKind::Progressive ? "progressive" : "baseline";
}

void report(JpegKind kind, const std::vector<DealIn>& dealIns) {
  double longestPicture = 0;
  double latestOnScreen = 0;
  double longestCell = 0;
  bool everyCellTickPainted = true;
  for (const DealIn& dealIn : dealIns) {
    longestPicture = std::max(longestPicture, dealIn.pictureTick);
    latestOnScreen = std::max(latestOnScreen, dealIn.pictureOnScreen);
    longestCell = std::max(longestCell, longestOf(dealIn.cellTicks));
    everyCellTickPainted = everyCellTickPainted && dealIn.cellTicks.size() == CellCount;
  }
  const double longest = std::max(longestPicture, longestCell);
  char measured[200];
  std::snprintf(measured, sizeof measured,
                "%.1f ms (the picture's tick %.1f ms, a cell's at most %.1f ms; the photo on "
                "the screen at most %.0f ms after its tick)%s",
                longest, longestPicture, longestCell, latestOnScreen,
                everyCellTickPainted ? "" : ", NOT a frame for every tick");
  printRow("deal-in tick with a 12-Mpixel phone photo (" + kindName(kind) +
               "): longest handler + paint over " + std::to_string(dealIns.size()) + " deal-ins",
           measured, "<= " + std::to_string(TickMilliseconds) + " ms",
           longest <= TickMilliseconds && everyCellTickPainted);
}

}  // namespace
}  // namespace zorvik::bench

int main(int argc, char* argv[]) {
  using namespace zorvik::bench;
  QApplication application(argc, argv);
  const int count = argc > 1 ? std::stoi(argv[1]) : 2;
  if (count < 1 || count > MostDealInsOfEachKind) {
    std::cerr << "zorvik_deal_in_probe: from 1 to " << MostDealInsOfEachKind
              << " deal-ins of each kind\n";
    return 2;
  }
  DealInProbe probe;
  for (const JpegKind kind : {JpegKind::Baseline, JpegKind::Progressive}) {
    putPhotoUnderEveryName(kind);
    std::vector<DealIn> dealIns;
    for (int n = 0; n < count; ++n) {
      dealIns.push_back(probe.nextDealIn());
      const DealIn& dealIn = dealIns.back();
      std::cerr << "deal-in " << n + 1 << " (" << kindName(kind) << "): the picture's tick "
                << dealIn.pictureTick << " ms, the photo on the screen after "
                << dealIn.pictureOnScreen << " ms; " << dealIn.cellTicks.size()
                << " cell ticks, at most " << longestOf(dealIn.cellTicks) << " ms\n";
    }
    report(kind, dealIns);
  }
  return 0;
}
