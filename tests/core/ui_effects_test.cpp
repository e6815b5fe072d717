/*
 * Tests bounces, moves and shakes on a plain rectangle. follow() steps the clock and samples one
 * property after each step, so the list it returns is the course of an effect. note() records bare
 * names, because these tests ask which callbacks run and in what order.
 */
#include "core/ui_effects.h"

#include "support/engine_test.h"

namespace quillbee::core::ui_effects {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;

class Effects : public tests::EngineTest {
 protected:
  Callback note(std::string what) {
    return [this, what = std::move(what)] { calls.push_back(what); };
  }

  // The value after each of the times.
  std::vector<double> follow(const double& value, std::initializer_list<Millis> times) {
    std::vector<double> values;
    for (const Millis time : times) {
      advance(time);
      values.push_back(value);
    }
    return values;
  }

  Node& target = stage().add<Rectangle>(Size{100, 50});
  std::vector<std::string> calls;
};

TEST_F(Effects, APressBouncesAndActsOneFrameLater) {
  target.visible = false;
  button_press_bounce(target, note("action"));
  EXPECT_TRUE(target.visible);
  // The bounce ends after 300 ms, and the action waits for one frame more. The node was hidden at
  // first; the press makes it visible.
  EXPECT_THAT(follow(target.scale.x, {100ms, 50ms, 50ms, 50ms, 50ms}), ElementsAre(1.2, 0.9, 1.1, 0.95, 1));
  EXPECT_THAT(calls, ElementsAre());
  advance();
  EXPECT_THAT(calls, ElementsAre("action"));
}

TEST_F(Effects, AReplacedStoppedOrOrphanedEffectNeverCallsBack) {
  Group& owner = stage().add_group();
  button_press_bounce(target, note("replaced"));
  advance(50ms);
  button_press_bounce(target, note("stopped"));
  // The fade changes alpha under a name of its own, so it runs beside the bounce instead of
  // replacing it.
  bounce_alpha(target, {.frames = {{100ms, 0.5}}, .name = "fade", .callback = note("orphaned"), .owner = &owner});
  advance(100ms);
  // Alpha has reached 0.5 by now, but the callback has not yet run, and it is dropped together
  // with its owner.
  owner.destroy();
  // Stopping sets the scale to 1 and runs the callback given here, not the one the bounce was
  // started with.
  stop_bounce(target, 1, "bounce", note("stop"));
  advance(1s);
  EXPECT_THAT(calls, ElementsAre("stop"));
  EXPECT_EQ(std::pair(target.scale, target.alpha), std::pair(Point(1, 1), 0.5));
}

TEST_F(Effects, ALoopCallsBackBetweenKeyFramesOnly) {
  bounce(target, {.frames = {{100ms, 2, Easing::linear, note("first")}, {100ms, 3, Easing::linear, note("last")}},
                  .loop = true,
                  .flipped = true,
                  .y_fixed = true,
                  .callback = note("end")});
  // Two full rounds of 200 ms. The callback of the last key frame and the final one do not run in
  // a loop. Flipping makes x negative, and the fixed y stays at 1.
  advance(400ms);
  EXPECT_THAT(calls, ElementsAre("first", "first"));
  EXPECT_EQ(target.scale, Point(-3, 1));
}

TEST_F(Effects, OffsetsAddUpUnlessFixed) {
  bouncexy(target, {.frames = {{50ms, {10, 0}}, {50ms, {10, 0}}}});
  EXPECT_THAT(follow(target.position.x, {50ms, 50ms}), ElementsAre(10, 20));
  // Fixed values are places, not steps: the node goes from 20 back to 10 instead of on to 30.
  bouncexy(target, {.frames = {{50ms, {10, 0}}}, .fixed = true});
  EXPECT_THAT(follow(target.position.x, {50ms}), ElementsAre(10));
}

TEST_F(Effects, AShakeDiesDownAndEndsUpright) {
  target.rotation = 15;
  // A loop takes a quarter of its time to the first peak, half to the opposite one and a quarter
  // back. Each peak is 0.7 of the one before: 90, -63, 44.1, -30.87. Between loops the node passes
  // through its old 15 degrees, but it ends at 0.
  shake(target, {.angle = 90, .time_min = 1s, .loops = 2, .angle_decrease_factor = 0.3, .callback = note("end")});
  EXPECT_THAT(follow(target.rotation, {250ms, 500ms, 250ms, 250ms, 500ms, 250ms}),
              Pointwise(DoubleNear(1e-9), {90., -63., 15., 44.1, -30.87, 0.}));
  EXPECT_THAT(calls, ElementsAre("end"));

  // A half shake swings to one side and returns to 0, without crossing to the other.
  shake(target, {.angle = -20, .time_min = 400ms, .loops = 2, .half_shake = true});
  EXPECT_THAT(follow(target.rotation, {200ms, 200ms, 200ms, 200ms, 200ms}), ElementsAre(-20, 0, -20, 0, 0));
}

TEST_F(Effects, AnAttachedShakeTurnsAboutItsOwnPivotAndPutsAllBack) {
  target.place({.position = Point{30, 40}, .scale = 2, .rotation = 15});
  const Point centre = target.local_to_content();
  const ShakeEffect wave =
      add_shake_effect(target, {.time_min = 400ms, .loops = 1, .reference_offset = {20, -10}, .callback = note("a")});
  wave.start_shake();
  // A second start during a shake must not save the shifted anchor as the original one, or the end
  // would restore the wrong state.
  wave.start_shake();
  wave.set_callback(note("b"));
  // The offset is measured against the unscaled size of 100 by 50: 0.5 + 20 / 100 = 0.7 and 0.5 -
  // 10 / 50 = 0.3. The position is moved along with the anchor, so the node does not jump.
  EXPECT_EQ(target.anchor, Point(0.7, 0.3));
  EXPECT_LT(distance(target.local_to_content(), centre), 1e-9);

  EXPECT_THAT(follow(target.rotation, {100ms, 200ms, 100ms}), ElementsAre(10, -10, 15));
  EXPECT_FALSE(wave.running());
  EXPECT_EQ(target.anchor, anchors::centre);
  EXPECT_LT(distance(target.position, {30, 40}), 1e-9);
  wave.start_shake();
  advance(400ms);
  EXPECT_THAT(calls, ElementsAre("b", "b"));
}

}  // namespace
}  // namespace quillbee::core::ui_effects
