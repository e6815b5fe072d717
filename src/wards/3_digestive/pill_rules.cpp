/*
 * Turns a flick into starting speeds, moves the pill frame by frame and bounds where monsters
 * appear. thrown() sets the speeds once, and advance_frame() then applies them, with gravity and
 * shrinking, until the caller stops.
 */
#include "wards/3_digestive/pill_rules.h"

#include <algorithm>
#include <cmath>

#include "wards/common/frame_timing.h"

namespace quillbee::wards {
namespace {

constexpr Millis slowest_flick = 500ms;
constexpr double gravity = 1.0 / fps_step_factor;
constexpr double falling_drift = 1.0 / fps_step_factor;
constexpr double shrinking = 0.01 / fps_step_factor;
constexpr double smallest_scale = 0.2;

// 1 straight above the aim point, next to nothing level with it, and negative below.
double steepness(Point aim, Point release) {
  constexpr double straight_up = 270;
  const double angle = angle_between(aim, release);
  const double direction = angle > 0 ? angle : angle + 360;
  // 45 degrees off gives 1 - 45 / 91, about 0.51; at 90 degrees off about 0.01 is left.
  return 1 - std::abs(direction - straight_up) / 91;
}

}  // namespace

PillFlight PillFlight::thrown(Point from, const Flick& flick, const Rect& screen) {
  const Point aim{screen.centre().x, screen.bottom - 20};
  const double sideways = (aim.x - flick.release.x) / 6;
  if (flick.time_held > slowest_flick) return {.position = from, .y_vel = 5, .x_diff = sideways / 10};

  // A drag of 90 in 250 ms gives 20 - 5 = 15; one of 150 in 100 ms gives about 31 and is cut to
  // 25.
  const double strength = std::clamp(distance(flick.start, flick.release) / 4.5 - flick.time_held / 50ms, 10.0, 25.0);
  return {.position = from, .y_vel = strength * steepness(aim, flick.release), .x_diff = sideways};
}

void PillFlight::advance_frame(double dt) {
  position -= Point{x_diff, y_vel} * dt;
  y_vel -= gravity;
  // Once the pill falls, the thrown sideways speed is replaced by a fixed drift in the same
  // direction, however hard the flick was.
  if (falling()) x_diff = x_diff >= 0 ? falling_drift : -falling_drift;
  if (scale > smallest_scale) scale -= shrinking;
}

Rect spawn_area(const Rect& screen) {
  return {.left = 80,
          .top = 100,
          .right = screen.width() - 80,
          .bottom = std::min(screen.height() - 100, screen.bottom - 50)};
}

}  // namespace quillbee::wards
