// A handler that throws ends alone: its error is shown, the window catches up,
// and the event loop and the timers go on.

#include "board_view/event_boundary.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <utility>
#include <vector>

namespace zorvik {
namespace {

using Box = std::pair<QString, QString>;

class EventBoundaryTest : public ::testing::Test {
 protected:
  int syncs = 0;
  std::vector<Box> boxes;
  EventBoundary boundary{
      [this] { ++syncs; },
      [this](const QString& caption, const QString& text) { boxes.emplace_back(caption, text); }};
};

TEST_F(EventBoundaryTest, AHandlerThatReturnsIsFollowedByTheSyncAndNoBox) {
  boundary.run([] {});
  EXPECT_EQ(syncs, 1);
  EXPECT_TRUE(boxes.empty());
}

TEST_F(EventBoundaryTest, AnErrorIsShownUnderTheApplicationTitleAfterTheSync) {
  boundary.run([] { throw std::invalid_argument("'12a' is not a number"); });
  boundary.run([] { throw 42; });
  EXPECT_EQ(syncs, 2);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0], Box("Zorvik 2.0", "'12a' is not a number"));
  EXPECT_EQ(boxes[1].first, "Zorvik 2.0");
  EXPECT_FALSE(boxes[1].second.isEmpty());
}

TEST_F(EventBoundaryTest, ATimerWhoseHandlerThrowsKeepsTicking) {
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [this] {
    boundary.run([] { throw std::runtime_error("the sound card is gone"); });
  });
  timer.start(1);
  EXPECT_TRUE(QTest::qWaitFor([this] { return boxes.size() >= 3; }, 5000));
  EXPECT_TRUE(timer.isActive());
}

// A box waits in an event loop of its own, in which the timers go on ticking;
// a tick that fails meanwhile must not pile a second box on the first.
TEST(EventBoundaryBoxes, WhileABoxIsOpenFurtherErrorsGoToTheErrorStream) {
  std::ostringstream errors;
  std::vector<QString> boxes;
  std::function<void()> failingTick;
  EventBoundary boundary([] {},
                         [&](const QString&, const QString& text) {
                           boxes.push_back(text);
                           if (boxes.size() == 1)
                             failingTick();  // a tick while the first box is open
                         },
                         errors);
  failingTick = [&] { boundary.run([] { throw std::runtime_error("second"); }); };

  boundary.run([] { throw std::runtime_error("first"); });
  EXPECT_EQ(boxes, std::vector<QString>{"first"});
  EXPECT_EQ(errors.str(), "Zorvik 2.0: second\n");

  boundary.run([] { throw std::runtime_error("third"); });
  EXPECT_EQ(boxes, (std::vector<QString>{"first", "third"}))
      << "once closed, the next error has a box";
}

}  // namespace
}  // namespace zorvik
