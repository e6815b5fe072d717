/*
 * Puts a flapping eagle into a group and sends it across the screen with a siren.
 */
#include "hub/ambulance.h"

namespace quillbee::hub {

Sprite& add_eagle_sprite(Group& parent) {
  const std::string sheet = "images/reception/sprites/eagle/eagle_eagle.png";
  const Sequence fly{.name = "fly", .frames = {1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6}, .time = 1099.999268ms};
  auto& eagle = parent.add<Sprite>(sheet, parent.engine().sprite_data.beside(sheet), std::vector{fly});
  eagle.play();
  return eagle;
}

Ambulance::Ambulance(Group& parent, core::Context& core) : Object(parent, core) {
  add_layer("back");
  add_eagle_sprite(add_layer("front"));
  anchor_children = true;
  anchor = anchors::bottom;
}

void Ambulance::set_pos(std::optional<double> x, std::optional<double> y) {
  position = {x.value_or(position.x), y.value_or(position.y)};
}

void Ambulance::drive(Millis time) {
  // Wider than the screen by half a bird on each side, so that it starts and ends out of sight.
  const Rect lane = context().utils.visible().grown(bounds_in_parent().width() / 2);
  const bool leftwards = scale.x > 0;
  // The unmirrored picture faces left, hence the start on the right.
  set_pos(leftwards ? lane.right : lane.left);
  // An earlier crossing would otherwise go on moving the same x.
  cancel_transition("transition");
  animate("transition", *this, {.x = leftwards ? lane.left : lane.right, .time = time});
  play_sound("ambulance_sirene");
}

}  // namespace quillbee::hub
