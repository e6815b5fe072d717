/*
 * Lets a ball fall past a fixed bar and checks movement, contact reports and the lifetime of
 * bodies. The fixture hangs both nodes and the world on the stage, and each test advances frames
 * to let the world move the nodes. The body references become empty when their body ends, which
 * the last two tests rely on.
 */
#include "engine/physics.h"

#include "support/engine_test.h"

namespace quillbee::tests {
namespace {

class Physics : public EngineTest {
 protected:
  PhysicsWorld& world = stage().add<PhysicsWorld>(WorldOptions{.gravity = {0, 5}, .units_per_metre = 100});
  // The node's scale does not enlarge the body: a radius of 140 would touch the bar from the
  // start.
  Group& ball = stage().add_group({.scale = 10});
  Group& bar = stage().add_group({.position = Point{0, 100}});
  Ref<Body> ball_body = world.add_body(ball, {.shape = Circle{{}, 14}, .density = 0, .sensor = true});
  Ref<Body> bar_body = world.add_body(bar, {.type = BodyOptions::Type::fixed, .shape = Rect::around({}, {120, 4})});
};

TEST_F(Physics, ASensorWithoutDensityFallsThroughAndReportsBothEndsOfTheContact) {
  std::vector<double> heights;
  ball_body->on_contact(ball, [&](const Contact& contact) {
    EXPECT_EQ(&contact.other, &bar);
    EXPECT_EQ(contact.phase, heights.empty() ? Contact::Phase::began : Contact::Phase::ended);
    heights.push_back(ball.position.y);
  });
  advance(1s);
  // Gravity of 5 m/s² at 100 units a metre is 500 units/s², and half of that over one second is
  // 250.
  EXPECT_NEAR(ball.position.y, 250, 5);
  // The ball passes at about 300 units a second, some 5 in a frame, hence the wide tolerances.
  EXPECT_THAT(heights, testing::ElementsAre(testing::DoubleNear(90, 7), testing::DoubleNear(124, 8)));
}

TEST_F(Physics, ABodyFollowsASetPositionAndAKickMovesItsOneGram) {
  ball.position = {300, 0};
  // The force acts for one frame: 0.12 / 60 on a gram gives 2 m/s, or 200 units a second, hence
  // 100 units in half a second.
  ball_body->apply_force({0.12, 0}, {0, 0});
  advance(500ms);
  EXPECT_NEAR(ball.position.x, 400, 1);
}

TEST_F(Physics, AContactHandlerMayDestroyItsNodeAndTheWorld) {
  bar_body->on_contact(bar, [this](const Contact& contact) {
    contact.other.destroy();
    world.destroy();
    // The bodies must be gone at once, while the contact is still being reported.
    EXPECT_EQ(stats().bodies, 0);
  });
  advance(1s);
  EXPECT_FALSE(bar_body);
  // The bar outlives its world, and destroying it now must not reach for the vanished body.
  bar.destroy();
  advance();
}

TEST_F(Physics, ABodyEndsWithItsNodeOrWhenItIsReplaced) {
  bar.destroy();
  world.add_body(ball, {.shape = Circle{{}, 5}});
  advance();
  EXPECT_EQ(stats().bodies, 1);
  EXPECT_FALSE(ball_body);
}

}  // namespace
}  // namespace quillbee::tests
