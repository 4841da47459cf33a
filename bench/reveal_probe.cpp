// The reveal in real time: plays tables without a mistake in the real window
// (under Xvfb), answering through the game's own click handlers, and times
// each reveal from the moment Timer3 is switched on (at the end of the last
// blink) to the tick that switches it off again. Each reveal should be 51
// ticks of 10 ms. With --fullscreen the game plays in the classroom view,
// the whole window scaled up to fill the screen.
//
//   zorvik_reveal_probe <tables> [--fullscreen]    (in a folder with the media pack)

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "bench_table.h"
#include "board_view/desktop_game.h"
#include "timer_ticks.h"
#include "window_player.h"

namespace zorvik::bench {
namespace {

struct Reveal {
  double ms = 0;
  int ticks = 0;
};

class RevealProbe {
 public:
  explicit RevealProbe(bool fullScreen) : ticks_([this](const QString& name) { afterTick(name); }) {
    game_.start(fullScreen);
  }

  // Plays the table on show without a mistake, times its reveal and moves on.
  Reveal playTable() {
    waiter_.waitUntil([this] { return !anyTimerRunning(); });  // the deal-in
    for (int question = 0; question < QuestionsPerTable; ++question) {
      const int cell = cellWithAskedProduct(form());
      window_.runHandler([this, cell] { form().cellClick(cell); });
      waiter_.waitUntil([this] { return !form().Timer1.enabled() && !revealRunning_; });
    }
    const Reveal reveal = last_;
    window_.runHandler([this] { form().xpButton26Click(); });
    return reveal;
  }

 private:
  TForm1& form() { return window_.form(); }

  bool anyTimerRunning() {
    return form().Timer1.enabled() || form().Timer2.enabled() || form().Timer3.enabled() ||
           form().Timer4.enabled();
  }

  void afterTick(const QString& name) {
    if (name == QStringLiteral("Timer1") && form().Timer3.enabled() && !revealRunning_) {
      revealRunning_ = true;
      revealTicks_ = 0;
      sinceRevealStart_.start();
    } else if (name == QStringLiteral("Timer3") && revealRunning_) {
      ++revealTicks_;
      if (!form().Timer3.enabled()) {
        last_ = {static_cast<double>(sinceRevealStart_.nsecsElapsed()) / 1e6, revealTicks_};
        revealRunning_ = false;
      }
    }
    waiter_.check();
  }

  DesktopGame game_;
  GameWindow& window_ = game_.window();
  TimerTicks ticks_;
  LoopWaiter waiter_;
  bool revealRunning_ = false;
  int revealTicks_ = 0;
  QElapsedTimer sinceRevealStart_;
  Reveal last_;
};

}  // namespace
}  // namespace zorvik::bench

int main(int argc, char* argv[]) {
  using namespace zorvik::bench;
  QApplication application(argc, argv);
  const int tables = argc > 1 ? std::stoi(argv[1]) : 7;
  const bool fullScreen = argc > 2 && std::string(argv[2]) == "--fullscreen";
  RevealProbe probe(fullScreen);
  std::vector<double> times;
  bool everyRevealHad51Ticks = true;
  for (int table = 0; table < tables; ++table) {
    const Reveal reveal = probe.playTable();
    std::cerr << "reveal " << table + 1 << ": " << reveal.ms << " ms, " << reveal.ticks
              << " ticks\n";
    times.push_back(reveal.ms);
    everyRevealHad51Ticks = everyRevealHad51Ticks && reveal.ticks == 51;
  }
  std::sort(times.begin(), times.end());
  const double median = times[times.size() / 2];
  char measured[128];
  std::snprintf(measured, sizeof measured, "%.1f ms (%.1f .. %.1f)%s", median, times.front(),
                times.back(), everyRevealHad51Ticks ? "" : ", NOT 51 ticks");
  std::string view;
  if (fullScreen) {
    const QSize screen = QGuiApplication::primaryScreen()->size();
    view = " full screen at " + std::to_string(screen.width()) + " x " +
           std::to_string(screen.height());
  }
  printRow("reveal in real time" + view + ", 51 ticks of 10 ms: median of " +
               std::to_string(tables) + " tables (min .. max)",
           measured, "< 540 ms", median < 540 && everyRevealHad51Ticks);
  return 0;
}
