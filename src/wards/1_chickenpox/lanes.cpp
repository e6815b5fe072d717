/*
 * Places each lane's points on the screen and moves a germ down its lane. GermRun copies what it
 * needs from the lane when it is built; advance_frame has to be called once per frame, and
 * in_reach and missed judge the position it left.
 */
#include "wards/1_chickenpox/lanes.h"

#include "engine/screen.h"
#include "wards/common/frame_timing.h"

namespace quillbee::wards {
namespace {

// Per frame.
constexpr double fall = 3.0 / fps_step_factor;
constexpr double growth = 1.0 / 300 / fps_step_factor;
constexpr double slow_fall = 0.5;

// At 60 frames per second and a step factor of 1 this makes 18 frames.
constexpr int slow_frames = 300 * fps_step_factor * frames_per_second / 1000;
constexpr double slow_zone_height = 40;
constexpr double miss_distance = 70;
constexpr double reach = 30;
// A germ is hit at its feet rather than at its centre.
constexpr Point reach_test_offset{0, 20};

}  // namespace

Point Lane::spawn_point() const { return Screen::centre + Point{38 * side, -380}; }

Point Lane::hit_centre(const Rect& screen) const { return {hit_x, screen.bottom - 180}; }

Point Lane::boxer_point(const Rect& screen) const { return {Screen::centre.x + 100 * side, hit_centre(screen).y + 50}; }

std::vector<Point> Lane::touch_area(const Rect& screen) const {
  // The corners run around the outline, so that its edges do not cross.
  const Point top{Screen::centre.x, screen.bottom - 245};
  const Point bottom{Screen::centre.x, screen.bottom + 45};
  return {top + Point{touch_top[0], 0}, top + Point{touch_top[1], 0}, bottom + Point{touch_bottom[1], 0},
          bottom + Point{touch_bottom[0], 0}};
}

GermRun::GermRun(const Lane& lane, const Rect& screen)
    : hit_centre_(lane.hit_centre(screen)),
      drift_(lane.side * (screen.width() - 20) / 1000 / fps_step_factor),
      position_(lane.spawn_point()) {}

void GermRun::advance_frame() {
  position_.x += drift_;
  if (slow_frames_left_ > 0) {
    --slow_frames_left_;
    position_.y += slow_fall;
  } else {
    position_.y += fall;
    scale_ += growth;
  }
  // The flag makes the pause happen once; without it the germ would slow down again each time the
  // count ran out.
  if (!slowed_ && position_.y >= hit_centre_.y - slow_zone_height) {
    slowed_ = true;
    slow_frames_left_ = slow_frames;
  }
}

// With its x on the circle's centre, a germ is in reach from 50 above that centre to 10 below.
bool GermRun::in_reach() const { return Circle{hit_centre_, reach}.contains(position_ + reach_test_offset); }

bool GermRun::missed() const { return position_.y > hit_centre_.y + miss_distance; }

}  // namespace quillbee::wards
