/*
 * Sends the ambulance across the screen in both directions and checks that it starts and ends out
 * of sight.
 */
#include "hub/ambulance.h"

#include "hub/hub_parts_test.h"

namespace quillbee::tests {
namespace {

using AmbulanceTest = HubPartsTest;

TEST_F(AmbulanceTest, DrivesFromEdgeToEdgeTheWayItFaces) {
  const Rect screen = core_.utils.visible();
  hub::Ambulance& eagle = hub::new_ambulance(stage(), core_);
  eagle.set_pos({}, 100);
  for (const double facing : {1, -1}) {
    eagle.scale.x = facing;
    eagle.drive(1s);
    // Multiplying by the facing mirrors the check: facing 1 starts beyond the right edge, -1
    // beyond the left.
    EXPECT_GT((eagle.position.x - Screen::centre.x) * facing, screen.width() / 2);
    advance(1100ms);
    EXPECT_LT((eagle.position.x - Screen::centre.x) * facing, -screen.width() / 2);
    EXPECT_EQ(images("eagle").at(0).bounds.bottom, 100);
  }
  EXPECT_EQ(times_heard("ambulance_sirene"), 2);
}

}  // namespace
}  // namespace quillbee::tests
