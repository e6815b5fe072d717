#include "wards/4_bones/thrower.h"

#include <algorithm>
#include <cmath>

#include "engine/screen.h"

namespace quillbee::wards {
namespace {

// A trial flight is worked out in steps; this gain of speed in each matches the world's gravity within 2 %.
constexpr double steps_per_second = 45;
constexpr double fall_per_step = 0.25;
constexpr double aim_y = 500;

double landing_x(Point point, Point step) {
  for (int count = 1; point.y <= aim_y; ++count) point += step + Point{0, fall_per_step * count};
  return point.x;
}

// Corrects the speed until a trial lands near the aim. What counts as near grows, so that the search ends.
Point solve_velocity(Point start, double aim_x, double angle, double speed) {
  const Point direction = rotate_about({1, 0}, {}, angle);
  for (int tries = 1;; ++tries) {
    const Point step = direction * speed;
    const double miss = aim_x - landing_x(start, step);
    if (std::abs(miss) < 2 + tries / 5.0) return step * steps_per_second;
    speed += miss / 50;
  }
}

}  // namespace

Throw Thrower::next_throw() {
  const bool from_left = left_throws_ - right_throws_ < -3;
  ++(from_left ? left_throws_ : right_throws_);
  const int inwards = from_left ? 1 : -1;

  const int beyond_edge = random_.between(25, 70);
  const Point start{from_left ? -beyond_edge : visible_.width + beyond_edge,
                    random_.between(200, 250) - (visible_.height - Screen::content.height) / 3};
  const double aim_x = Screen::centre.x + inwards * random_.between(10, 30);
  const int steepness = random_.between(60, static_cast<int>(80 - beyond_edge / 10.0));
  return {start, solve_velocity(start, aim_x, -inwards * steepness, inwards * 9)};
}

Point kick_force(Point item, Point blast) {
  const double strength = 1.5 - std::min((blast.y - item.y) / 600, 0.5);
  return {item.x < Screen::centre.x ? -strength / 8 : strength / 8, -strength / 10};
}

}  // namespace quillbee::wards
