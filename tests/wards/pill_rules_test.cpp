/*
 * Checks the flight of a thrown pill, from the flick that sets its speeds to its fall, and the
 * area where monsters appear on a short and a tall screen.
 */
#include "wards/3_digestive/pill_rules.h"

#include <gtest/gtest.h>

#include "support/printers.h"

namespace quillbee::wards {
namespace {

constexpr Rect short_screen{0, 0, 320, 480};
constexpr Rect tall_screen{-20, -112, 340, 592};
constexpr Point pill{160, 460};

TEST(PillRules, AFlickSetsTheSpeeds) {
  struct Case {
    const char* what;
    Point travel;
    Millis time_held;
    double y_vel;
    double x_diff;
  };
  // The fractions are (degrees above level + 1) / 91: 91/91 straight up, 46/91 at 45 degrees, 1/91
  // level. `x_diff` is minus a sixth of the sideways travel, so 60 gives -10; the flick held too
  // long gets fixed speeds instead.
  const Case cases[]{
      {"straight up", {0, -100}, 100ms, 20.22, 0},     {"the hardest", {0, -151}, 400ms, 25, 0},
      {"the softest", {0, -5}, 500ms, 10, 0},          {"to the right", {60, -60}, 0ms, 18.86 * 46 / 91, -10},
      {"too slow", {-60, -100}, 600ms, 5, 1},          {"level, left", {-30, 0}, 100ms, 10.0 / 91, 5},
      {"level, right", {30, 0}, 100ms, 10.0 / 91, -5}, {"downwards", {0, 15}, 100ms, -10.0 * 89 / 91, 0},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    const auto flight = PillFlight::thrown(pill, {pill, pill + each.travel, each.time_held}, short_screen);
    EXPECT_NEAR(flight.y_vel, each.y_vel, 0.01);
    EXPECT_NEAR(flight.x_diff, each.x_diff, 0.01);
  }
}

TEST(PillRules, APillRisesAboutTheSquareOfItsSpeedAndThenOnlyDrifts) {
  PillFlight flight{.position = pill, .y_vel = 20, .x_diff = -3};
  while (!flight.falling()) flight.advance_frame();
  const Point top = flight.position;
  EXPECT_NEAR(pill.y - top.y, 400, 15);

  for (int frame = 0; frame < 10; ++frame) flight.advance_frame();
  // Half a unit per frame, although `x_diff` is -3.
  EXPECT_DOUBLE_EQ(flight.position.x, top.x + 5);
}

TEST(PillRules, MonstersAppearAboveTheFloorOnEveryScreen) {
  EXPECT_EQ(spawn_area(short_screen), (Rect{80, 100, 240, 380}));
  // The left and top edges stay at 80 and 100 although this screen begins at -20 and -112; the
  // bottom is 592 - 50 = 542.
  EXPECT_EQ(spawn_area(tall_screen), (Rect{80, 100, 280, tall_screen.bottom - 50}));
}

}  // namespace
}  // namespace quillbee::wards
