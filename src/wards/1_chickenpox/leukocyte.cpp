/*
 * Stacks an idle pose and two punches in one group and swaps which of them is visible. box hides
 * the idle pose behind a random punch, and a timer as long as that punch swaps them back, so the
 * idle pose's visibility also tells punch_done whether a punch is running.
 */
#include "wards/1_chickenpox/leukocyte.h"

#include "engine/engine.h"
#include "wards/1_chickenpox/images.h"
#include "wards/common/animation.h"

namespace quillbee::wards {
namespace {

Sprite& add_pose(Group& boxer, std::string_view sheet, std::string_view sequences) {
  return add_animation(boxer, chickenpox_image("sprites/leucocyte/").append(sheet), {.sequences = sequences});
}

}  // namespace

Leukocyte::Leukocyte(Group& layer, Point at, Millis idle_delay)
    : Group(layer),
      idle_(add_pose(*this, "1/leucocyte_leuco_idle.png", "idle.json")),
      box_r_(add_pose(*this, "2/leucocyte_leuco_box_r.png", "box.json")),
      box_l_(add_pose(*this, "3/leucocyte_leuco_box_l.png", "box.json")) {
  position = at;
  box_r_.visible = box_l_.visible = false;
  after(idle_delay, [this] { idle_.play(); });
}

void Leukocyte::box() {
  Sprite& punch = engine().random.between(1, 2) == 1 ? box_l_ : box_r_;
  idle_.visible = false;
  punch.visible = true;
  punch.play("box");
  after(punch.sequence().time, [this, &punch] {
    punch.visible = false;
    idle_.visible = true;
  });
}

void Leukocyte::flinch() {
  // The tween runs from these values, so the boxer starts 10 lower and slightly larger and settles
  // where it stood.
  animate(*this,
          {.y = position.y + 10, .scale = 1.05, .time = 300ms, .easing = Easing::in_sine, .mode = TweenMode::from});
}

}  // namespace quillbee::wards
