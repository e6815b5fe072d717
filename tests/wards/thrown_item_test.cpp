/*
 * Runs thrown items through a simulated physics world and checks where they start, land and end
 * up. Each test resets an item to a launch state, advances the engine, then reads its position or
 * the contact count that the fixture's callback raises.
 */
#include "wards/4_bones/thrown_item.h"

#include "support/engine_test.h"

namespace quillbee::tests {
namespace {

using wards::ItemKind;
using wards::ThrownItem;

class ThrownItemTest : public EngineTest {
 protected:
  ThrownItem& add_item(ItemKind kind) {
    return stage().add<ThrownItem>(world, kind, [this](ThrownItem&, const Node&) { ++contacts; });
  }
  // Where it comes down through the height that throws are aimed at.
  double landing_x(ThrownItem& item, const wards::Throw& flight) {
    // Resetting first lets one item be reused for flight after flight.
    item.reset(flight);
    EXPECT_TRUE(advance_until([&] { return item.position.y > 500; }, 5s));
    return item.position.x;
  }

  PhysicsWorld& world = stage().add<PhysicsWorld>(WorldOptions{.gravity = {0, 5}, .units_per_metre = 100});
  int contacts = 0;
};

TEST_F(ThrownItemTest, ThrowsTakeTurnsAndLandInTheBoxWhileBombsOvershoot) {
  ThrownItem& piece = add_item(ItemKind::gold1);
  ThrownItem& bomb = add_item(ItemKind::bomb);
  for (const Size visible : {Size{320, 480}, Size{320, 626}, Size{360, 480}}) {
    wards::Thrower thrower(engine().random, visible);
    for (int number = 1; number <= 20; ++number) {
      const wards::Throw flight = thrower.next_throw();
      // Throws 1 to 4 come from the right (-1); after that odd numbers come from the left, so 5
      // gives 1 and 6 gives -1.
      const int inwards = number > 4 && number % 2 == 1 ? 1 : -1;
      EXPECT_TRUE(inwards == 1 ? flight.start.x <= -25 : flight.start.x >= visible.width + 25) << number;
      const double landing = landing_x(piece, flight);
      // Left throws must land within 160 to 200, right throws within 120 to 160.
      EXPECT_NEAR(landing, 160 + 20 * inwards, 20) << number;
      // Multiplying by the direction makes overshoot positive from either side.
      EXPECT_GT((landing_x(bomb, flight) - landing) * inwards, 5) << number;
    }
  }
}

TEST_F(ThrownItemTest, AKickSweepsItOffTheScreenWithinASecond) {
  ThrownItem& item = add_item(ItemKind::gold4);
  item.reset({.start = {170, 200}});
  item.kick({0, 0});
  advance(1s);
  EXPECT_GT(item.position.x, 360);
}

TEST_F(ThrownItemTest, ThrownAgainAtOnceItIsNeitherParkedNorToldOfItsLastLanding) {
  Group& floor = stage().add_group({.position = Point{160, 530}});
  world.add_body(floor, {.type = BodyOptions::Type::fixed, .shape = Rect::around({}, {200, 4})});
  ThrownItem& item = add_item(ItemKind::gold2);
  item.reset({.start = {160, 500}});
  ASSERT_TRUE(advance_until([&] { return contacts == 1; }));

  item.park();
  item.reset({.start = {-30, 200}});
  // From rest, gravity of 500 units per second squared drops it only about 2.5 units here.
  advance(100ms);
  EXPECT_NEAR(item.position.y, 200, 5);
  EXPECT_EQ(contacts, 1);
}

}  // namespace
}  // namespace quillbee::tests
