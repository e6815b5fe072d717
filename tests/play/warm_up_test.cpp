// Every scene draws only with what the renderer's warm-up has shown the driver at the launch, so that no frame of a
// child's first visit waits while the driver compiles code for a new material.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "play/scene_routes.h"

namespace quillbee::tests {
namespace {

// Draws every frame off the screen as the window shows it, from the launch on: the empty frames of the start delay,
// in which the renderer warms the driver up, among them.
class DrawingPlayer : public Player {
 public:
  DrawingPlayer() : Player(Unstarted{}, {}, {}) { wait_for_scene("menu"); }

 private:
  void frame_ended() override {
    graphics().draw_off_screen(paint());
    Player::frame_ended();
  }
};

class WarmUp : public testing::TestWithParam<Route> {};

TEST_P(WarmUp, CoversEveryMaterialThatTheSceneDrawsWith) {
  DrawingPlayer player;
  GetParam().play(player);
  EXPECT_THAT(player.graphics().unwarmed(), testing::IsEmpty()) << "The warm-up must show the driver these too.";
}

INSTANTIATE_TEST_SUITE_P(, WarmUp, testing::ValuesIn(routes()), [](const auto& test) { return test.param.scene; });

}  // namespace
}  // namespace quillbee::tests
