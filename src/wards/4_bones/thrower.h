// The ballistics of the catch game.
#pragma once

#include "engine/geometry.h"
#include "engine/random.h"

namespace quillbee::wards {

struct Throw {
  Point start;
  Point velocity;  // units a second
};

// Throws from beyond the sides of the screen, in arcs that come down on the box: four times from the right, and
// then from each side in turn.
class Thrower {
 public:
  Thrower(Random& random, Size visible) : random_(random), visible_(visible) {}

  Throw next_throw();

 private:
  Random& random_;
  Size visible_;
  int left_throws_ = 0;
  int right_throws_ = 0;
};

// In newtons: up, and away from the middle of the screen.
Point kick_force(Point item, Point blast);

}  // namespace quillbee::wards
