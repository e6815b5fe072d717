/*
 * Plays out the cloud's short life: show() starts it at the rescuer's head, chained animations
 * grow and shrink it, and the last callback hides it, which ends swearing_active().
 */
#include "wards/6_cave/angry_cloud.h"

#include "wards/6_cave/images.h"

namespace quillbee::wards {
namespace {

constexpr double full_scale = 0.8;
constexpr double no_scale = 0.00001;

}  // namespace

AngryCloud::AngryCloud(Group& layer, const Rescuer& rescuer)
    : Image(layer, cave_image("angry_cloud.png"), Size{204, 148}), rescuer_(rescuer) {
  place({.scale = no_scale, .visible = false});
}

void AngryCloud::show() {
  place({.position = rescuer_.head_point(), .visible = true});
  // Only the height grows here; the width comes from follow_head().
  animate(*this, {.y_scale = full_scale, .time = 200ms, .easing = Easing::in_sine}, [this] {
    animate(*this, {.scale = no_scale, .time = 100ms, .delay = 1000ms, .easing = Easing::out_sine},
            [this] { visible = false; });
  });
}

void AngryCloud::follow_head() {
  const int facing = sign(rescuer_.current_dir());
  // Leaning right, he has the cloud 100 to the left of his head; leaning left, 100 to the right
  // and mirrored.
  position = rescuer_.head_point() - Point{100 * facing, 100};
  scale.x = full_scale * facing;
}

}  // namespace quillbee::wards
