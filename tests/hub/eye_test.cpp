/*
 * Places eyes on a test stage, feeds them touches, a node to follow or a blink, and reads back
 * where the black part sits or how far the pair is scaled.
 */
#include "hub/characters/eye.h"

#include "support/engine_test.h"

namespace quillbee::hub {
namespace {

using EyeTest = tests::EngineTest;

TEST_F(EyeTest, FollowsTheFingerWithinReachAndReturnsToRest) {
  // The black moves by the touch minus the eye's position, cut to a length of 20 at this size: 12
  // to the right stays (12, 0), 320 down becomes (0, 20).
  auto& eye = stage().add<Eye>(EyeParams{.white_size = 50});
  eye.position = {100, 100};
  touch(TouchPhase::began, {112, 100});
  EXPECT_EQ(eye.black().position, Point(12, 0));
  touch(TouchPhase::moved, {100, 420});
  EXPECT_EQ(eye.black().position, Point(0, 20));
  touch(TouchPhase::ended, {100, 420});
  advance(120ms);
  EXPECT_EQ(eye.black().position, Point());
}

TEST_F(EyeTest, FollowsATargetForAsLongAsThereIsOne) {
  auto& eye = stage().add<Eye>(EyeParams{.white_size = 50, .force_target_mode = true});
  touch(TouchPhase::began, {10, 10});
  EXPECT_EQ(eye.black().position, Point());

  Group& fly = stage().add_group({.position = Point{-320, 0}});
  eye.swap_target(Eye::Follow::target, &fly);
  advance();
  EXPECT_EQ(eye.black().position, Point(-20, 0));
  // Unlike the end of a touch, the loss of the target leaves the black where it last looked.
  fly.destroy();
  advance(100ms);
  EXPECT_EQ(eye.black().position, Point(-20, 0));
}

TEST_F(EyeTest, APairCallsBackWhileItIsShut) {
  auto& pair = stage().add<EyePair>(EyeParams{});
  EXPECT_EQ(pair.content_bounds(), (Rect{-100, -50, 100, 50}));
  // Starts at 1 so that a callback that never runs fails the check for 0.1.
  double height_at_callback = 1;
  pair.blink([&] { height_at_callback = pair.scale.y; });
  advance(200ms);
  EXPECT_NEAR(height_at_callback, 0.1, 1e-9);
  EXPECT_EQ(pair.scale.y, 1);
}

}  // namespace
}  // namespace quillbee::hub
