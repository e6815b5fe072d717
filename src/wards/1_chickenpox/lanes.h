// The three lanes of the germ game, and how a germ runs down one.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace quillbee::wards {

struct Lane {
  int id;
  std::string_view colour;
  std::string_view germ_sheet;
  int side;  // -1 drifts to the left, 1 to the right
  double hit_x;
  // The touch area's upper and lower edge, from the middle of the screen.
  std::array<double, 2> touch_top;
  std::array<double, 2> touch_bottom;

  Point spawn_point() const;
  Point hit_centre(const Rect& screen) const;
  Point boxer_point(const Rect& screen) const;
  std::vector<Point> touch_area(const Rect& screen) const;
};

inline constexpr std::array<Lane, 3> lanes{{
    {1, "orange", "orange/2/orange_yump.png", -1, 73, {-105, -45}, {-165, -65}},
    {2, "blue", "blue/2/yumping_blue.png", 0, 159.5, {-35, 35}, {-45, 55}},
    {3, "green", "green/2/green_yump.png", 1, 246, {45, 105}, {65, 165}},
}};

// One germ's way from above the screen down its lane. It grows as it comes nearer, and lingers once, just
// before the hit circle, to give a small player time.
class GermRun {
 public:
  GermRun(const Lane& lane, const Rect& screen);

  Point position() const { return position_; }
  double scale() const { return scale_; }

  void advance_frame();
  bool in_reach() const;
  bool missed() const;

 private:
  Point hit_centre_;
  double drift_;
  Point position_;
  double scale_ = 0.4;
  bool slowed_ = false;
  int slow_frames_left_ = 0;
};

}  // namespace quillbee::wards
