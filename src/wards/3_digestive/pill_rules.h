// The rules of the pill game: how a flick becomes a flight, and where monsters may appear.
#pragma once

#include "engine/clock.h"
#include "engine/geometry.h"

namespace quillbee::wards {

// A finger that gets further than this from where it came down throws without lifting.
inline constexpr double longest_flick = 150;

struct Flick {
  Point start;
  Point release;
  Millis time_held;
};

// A pill in the air. Speeds are units a frame, positive upwards and to the left.
struct PillFlight {
  Point position;
  double scale = 1;
  double y_vel = 0;
  double x_diff = 0;

  static PillFlight thrown(Point from, const Flick& flick, const Rect& screen);

  // `dt` is the time since the last frame, in frames.
  void advance_frame(double dt = 1);
  bool falling() const { return y_vel < 0; }
  bool lost(const Rect& screen) const { return position.y > screen.bottom + 300; }
  // The smaller the monster, the wider its reach.
  bool touches(Point monster, double monster_scale) const { return distance(position, monster) < 30 / monster_scale; }
};

// Where the centre of a new monster may lie: always above the floor.
Rect spawn_area(const Rect& screen);

}  // namespace quillbee::wards
