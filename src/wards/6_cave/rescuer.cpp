/*
 * Moves the doctor, his rope and the children he catches. Swaying and the haul up shift the whole
 * group, while lowering moves the doctor and the rope inside it; caught children join the group,
 * so the haul takes them along. lower(), catch_child() and haul_up() each report their end through
 * a callback, by which the caller strings them together.
 */
#include "wards/6_cave/rescuer.h"

#include "hub/context.h"
#include "wards/6_cave/images.h"
#include "wards/common/drag.h"

namespace quillbee::wards {
namespace {

constexpr double body_scale = 0.3;
constexpr double lean_angle = 28;
constexpr double feet_beside_rope = 6.2;
constexpr double sway = 5;

hub::Character& add_doctor(Group& rescuer, hub::Context& hub) {
  // Replaces the patient data in the hub itself, from which the character's parameters are then
  // read.
  hub.patient_data = {.id = 9, .body_id = 2};
  const hub::CharacterParams params{.id = hub.patient_data.id, .body_id = hub.patient_data.body_id};
  auto& doctor = rescuer.add<hub::Character>(hub, params);
  doctor.add_rope();
  doctor.add_helmet();
  return doctor;
}

}  // namespace

Rescuer::Rescuer(Group& layer, hub::Context& hub, double y)
    : Group(layer),
      descender_(add_doctor(*this, hub)),
      start_rope_(add_image(cave_image("rope_long.png"), {5, 704},
                            {.position = Point{Screen::centre.x, y - 56}, .anchor = anchors::bottom})) {
  descender_.position.y = y;
  lean(current_dir_);
  descender_.blink_eyes();
  every("blink", 4200ms, [this] { descender_.blink_eyes(); });
}

void Rescuer::lean(Side side) {
  current_dir_ = side;
  descender_.position.x = Screen::centre.x - feet_beside_rope * sign(side);
  descender_.scale = {body_scale * sign(side), body_scale};
  descender_.rotation = lean_angle * sign(side);
  start_rope_.scale.x = sign(side);
  // Swaying may have left the group up to 5 to the side, so each lean starts again from the
  // middle.
  position.x = 0;
  start_swinging(sway * sign(side));
}

void Rescuer::start_swinging(double amplitude) {
  // Without this, a lean in mid-sway would leave two chains pulling at the same x. From 5 a chain
  // goes to 0, -5, 0 and 5 again, a second for each leg.
  cancel_transition("swing");
  animate("swing", *this, {.x = amplitude, .time = 1000ms, .easing = Easing::out_sine}, [this, amplitude] {
    animate("swing", *this, {.x = 0, .time = 1000ms, .easing = Easing::in_sine},
            [this, amplitude] { start_swinging(-amplitude); });
  });
}

// Without a callback he would stay red.
void Rescuer::swear() {
  descender_.swear([] {});
}

void Rescuer::lower(Callback on_landed) {
  cancel_transition("swing");
  const double bottom = engine().screen.visible().bottom;
  animate(start_rope_, {.y = bottom - 80, .time = 2000ms, .easing = Easing::out_sine});
  animate(descender_, {.y = bottom - 20, .time = 2000ms, .easing = Easing::out_sine},
          [this, on_landed = std::move(on_landed)] {
            start_rope_.to_back();
            on_landed();
          });
}

void Rescuer::catch_child(Node& child, double beside, double hop_height, Callback on_caught) {
  constexpr Easing easing = Easing::in_out_sine;
  const Point target = descender_.position + Point{beside, 0};
  // The target is in this group's coordinates, so the child has to join the group before it is
  // animated.
  move_into(*this, child);
  // The sideways move lasts as long as both halves of the hop. With -7 and 18, the child rises to
  // 18 above the feet and lands level with them, 7 to the left.
  animate(child, {.x = target.x, .time = 300ms, .easing = easing});
  animate(child, {.y = target.y - hop_height, .time = 150ms, .easing = easing},
          [this, &child, target, on_caught = std::move(on_caught)] {
            animate(child, {.y = target.y, .time = 150ms, .easing = easing}, on_caught);
          });
}

void Rescuer::haul_up(Callback on_gone) {
  animate(*this, {.y = -1096, .time = 2000ms, .easing = Easing::in_sine}, std::move(on_gone));
}

}  // namespace quillbee::wards
