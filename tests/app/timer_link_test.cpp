// The QTimer behind a timer of the game starts a new period only on a real change.

#include "board_view/timer_link.h"

#include <gtest/gtest.h>

#include <QTimer>
#include <functional>
#include <vector>

#include "tests/support/game_fixture.h"

namespace zorvik {
namespace {

class TimerLinkTest : public ::testing::Test {
 protected:
  Timer timer{120};
  QTimer qtimer;
  TimerLink link{timer, qtimer};
};

TEST_F(TimerLinkTest, EnablingStartsAPreciseTimerWithTheInterval) {
  timer.setEnabled(true);
  link.push();
  EXPECT_TRUE(qtimer.isActive());
  EXPECT_EQ(qtimer.interval(), 120);
  EXPECT_EQ(qtimer.timerType(), Qt::PreciseTimer);
}

// The QTimer is stopped behind the link's back: a push that restarted it anyway
// would also have restarted the period of a running blink.
TEST_F(TimerLinkTest, EnablingARunningTimerAgainLeavesItAlone) {
  timer.setEnabled(true);
  link.push();
  qtimer.stop();

  timer.setEnabled(true);
  timer.setInterval(120);
  link.push();
  EXPECT_FALSE(qtimer.isActive());
}

TEST_F(TimerLinkTest, ANewIntervalStartsANewPeriod) {
  timer.setEnabled(true);
  link.push();
  qtimer.stop();

  timer.setInterval(2500);
  link.push();
  EXPECT_TRUE(qtimer.isActive());
  EXPECT_EQ(qtimer.interval(), 2500);
}

TEST_F(TimerLinkTest, DisablingStops) {
  timer.setEnabled(true);
  link.push();
  timer.setEnabled(false);
  link.push();
  EXPECT_FALSE(qtimer.isActive());
}

// A handler that stops and restarts its own timer starts a new period.
TEST_F(TimerLinkTest, OffAndOnWithinOneHandlerRestarts) {
  timer.setEnabled(true);
  link.push();
  qtimer.stop();

  timer.setEnabled(false);
  timer.setEnabled(true);
  link.push();
  EXPECT_TRUE(qtimer.isActive());
}

// The rules are tested on a virtual clock; it must start a new period on
// exactly the changes on which the window's link restarts its QTimer.
TEST(VirtualClockAgainstTimerLink, BothStartANewPeriodOnTheSameChanges) {
  testing::GameFixture game;
  Timer& timer = game.form.Timer1;
  QTimer qtimer;
  TimerLink link{timer, qtimer};
  const std::vector<std::function<void()>> changes = {
      [&] { timer.setEnabled(true); },
      [&] { timer.setEnabled(true); },
      [&] { timer.setInterval(timer.interval()); },
      [&] { timer.setInterval(200); },
      [&] {
        timer.setEnabled(false);
        timer.setEnabled(true);
      },
      [&] {
        timer.setInterval(150);
        timer.setInterval(200);
      },
      [&] { timer.setEnabled(false); },
  };
  for (std::size_t step = 0; step < changes.size(); ++step) {
    game.clock.advance(5);  // far less than any interval here: no tick falls due
    qtimer.stop();
    game.clock.event(changes[step]);
    link.push();
    const bool virtualRestart = game.clock.nextTick(timer) == game.clock.now() + timer.interval();
    EXPECT_EQ(qtimer.isActive(), virtualRestart) << "change " << step;
  }
}

}  // namespace
}  // namespace zorvik
