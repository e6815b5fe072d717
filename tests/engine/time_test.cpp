/*
 * Checks timers, transitions and easing by the frame on which their callbacks run. Frames come 60
 * to the second, so 50 ms are 3 frames and 100 ms are 6. Most tests schedule something on one node
 * with note(), advance the clock and compare the frame numbers collected. Timers and transitions
 * end with the node they depend on, which the counts in stats() confirm.
 */
#include "support/engine_test.h"

namespace quillbee::tests {
namespace {

using testing::ElementsAre;

class Time : public EngineTest {
 protected:
  // A callback that notes the frame on which it runs.
  Callback note() {
    return [this] { frames.push_back(engine().clock.frame()); };
  }

  Group& node = stage().add_group();
  std::vector<std::int64_t> frames;
};

// The nested timers of 0 ms fire on frames 1 and 2, and the inner one notes the 2. Periods of 125
// ms fall at 7.5, 15, 22.5 and 30 frames, rounded up to 8, 15, 23 and 30; rounding each period by
// itself would drift to 8, 16, 24 and 32.
TEST_F(Time, TimersFireOnTheFrameThatReachesTheirTimeAndDoNotDrift) {
  node.after(0ms, [this] { node.after(0ms, note()); });
  node.after(100ms, note());
  node.every(125ms, note(), 4);
  advance(2s);
  EXPECT_THAT(frames, ElementsAre(2, 6, 8, 15, 23, 30));
  EXPECT_EQ(stats().timers, 0);
}

// All three fall due within the first frame of 16.7 ms. The two of 12 ms keep the order in which
// they were set.
TEST_F(Time, TimersOfOneFrameFireInTheOrderOfTheirTimes) {
  std::string order;
  node.after(12ms, [&] { order += 'b'; });
  node.after(5ms, [&] { order += 'a'; });
  node.after(12ms, [&] { order += 'c'; });
  advance();
  EXPECT_EQ(order, "abc");
}

// The first call, on frame 6, shortens the period to 3 frames, giving 9 and 12. The pause lasts
// from frame 12 to 72, and the full 3 frames still to wait lead to 75.
TEST_F(Time, ATimerCanBePausedAndGivenANewPeriod) {
  node.every("spawn", 100ms, [this] {
    note()();
    node.timer("spawn").set_period(50ms);
  });
  advance(200ms);
  node.timer("spawn").pause();
  advance(1s);
  node.timer("spawn").resume();
  advance(50ms);
  node.cancel_timer("spawn");
  advance(1s);
  EXPECT_THAT(frames, ElementsAre(6, 9, 12, 75));
}

// Cancelling by name hits the latest timer of 200 ms. The one of 100 ms still fires on frame 6,
// and the one of 300 ms dies with its node at 250 ms.
TEST_F(Time, AReusedNameCancelsNothingButTheOwnersEndDoes) {
  node.after("wait", 100ms, note());
  node.after("wait", 300ms, note());
  const Timer latest = node.after("wait", 200ms, note());
  node.cancel_timer("wait");
  advance(250ms);
  node.destroy();
  advance(1s);
  latest.resume();
  EXPECT_THAT(frames, ElementsAre(6));
  EXPECT_FALSE(latest.active());
}

TEST_F(Time, ATransitionReadsItsStartAfterTheDelayAndTheStartHook) {
  // The start is read at 100 ms: the 50 set meanwhile plus 50 from the hook makes 100. Halfway to
  // 200, at 150 ms, x is 150.
  node.animate(node, {.x = 200, .time = 100ms, .delay = 100ms, .on_start = [this] { node.position.x += 50; }}, note());
  advance(50ms);
  node.position.x = 50;
  advance(100ms);
  EXPECT_NEAR(node.position.x, 150, 1e-6);
  advance(1s);
  EXPECT_EQ(node.position.x, 200);
  EXPECT_THAT(frames, ElementsAre(12));
}

TEST_F(Time, TransitionsRunByAndFromValues) {
  node.place({.position = Point{10, 20}});
  node.animate(node, {.x = 30, .time = 100ms, .mode = TweenMode::by});
  node.animate(node, {.y = 120, .time = 100ms, .delay = 50ms, .mode = TweenMode::from});
  // A "from" transition sets its starting value at once, despite the delay, and later returns to
  // the 20 found there.
  EXPECT_EQ(node.position, Point(10, 120));
  advance(150ms);
  EXPECT_EQ(node.position, Point(40, 20));
}

TEST_F(Time, TheLaterTransitionWinsAPropertyAndBothComplete) {
  node.animate(node, {.x = 100, .time = 100ms}, note());
  // The overruled transition still calls back, so both sixes appear; the alpha change of 0 ms is
  // done on frame 1.
  node.animate(node, {.x = -100, .time = 100ms}, note());
  node.animate(node, {.alpha = 0, .time = 0ms}, note());
  advance(100ms);
  EXPECT_EQ(node.position.x, -100);
  EXPECT_EQ(node.alpha, 0);
  EXPECT_THAT(frames, ElementsAre(1, 6, 6));
}

TEST_F(Time, ATransitionEndsSilentlyWithItsTarget) {
  Group& target = stage().add_group();
  node.animate(target, {.x = 100}, note());
  advance(100ms);
  target.destroy();
  advance(1s);
  EXPECT_TRUE(frames.empty());
  EXPECT_EQ(stats().transitions, 0);
}

TEST_F(Time, ATransitionWhoseHooksFailStillArrivesAndEnds) {
  expect_error("broken");
  // The lambda takes any arguments, as it serves for two different hooks.
  const auto fail = [](auto...) { throw std::runtime_error("broken"); };
  node.animate(node, {.x = 100, .time = 50ms, .on_start = fail}, note());
  node.animate(node, {.y = 100, .time = 50ms, .on_step = fail}, note());
  advance(100ms);
  EXPECT_EQ(node.position, Point(100, 100));
  EXPECT_THAT(frames, ElementsAre(3, 3));
  EXPECT_EQ(stats().transitions, 0);
}

TEST(Easing, CurvesHaveTheirKnownShapes) {
  // The back curves leave the range from 0 to 1 on purpose. The out bounce first touches 1 at 1 /
  // 2.75, and the in bounce is its mirror: 1 - 0.7656 = 0.2344.
  const struct {
    Easing easing;
    double t;
    double expected;
  } cases[] = {
      {Easing::in_quad, 0.5, 0.25},      {Easing::out_quad, 0.5, 0.75},   {Easing::in_out_quad, 0.75, 0.875},
      {Easing::in_sine, 0.5, 0.2929},    {Easing::out_sine, 0.5, 0.7071}, {Easing::in_expo, 0.5, 0.03125},
      {Easing::in_back, 0.5, -0.0877},   {Easing::out_back, 0.5, 1.0877}, {Easing::out_bounce, 1 / 2.75, 1},
      {Easing::out_bounce, 0.5, 0.7656}, {Easing::out_bounce, 0.8, 0.94}, {Easing::in_bounce, 0.5, 0.2344},
  };
  for (const auto& [easing, t, expected] : cases) {
    EXPECT_NEAR(ease(easing, t), expected, 1e-4) << "curve " << static_cast<int>(easing) << " at " << t;
  }
}

TEST_F(Time, SuspendingMovesOnlyTheCalendar) {
  node.after(1s, note());
  suspend(1h);
  advance(500ms);
  EXPECT_TRUE(frames.empty());
  // The frames advanced do not move the wall clock either; it stands at the suspended hour
  // exactly.
  EXPECT_EQ(engine().clock.wall(), test_clock + 1h);
}

}  // namespace
}  // namespace quillbee::tests
