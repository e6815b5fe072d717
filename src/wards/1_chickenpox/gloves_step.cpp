/*
 * Lets the player drag gloves from a pull-out shelf onto a patient's two raised hands, and wins
 * once both hands wear one. A pull hides the shelf slot and puts a draggable image under the
 * finger; the release leads either through put_on and land to a worn glove, or through
 * return_to_shelf back to the slot. The shelf is off from the release until that glove has landed
 * or gone home, so moves do not overlap. Each hand writes its colour through a reference to a
 * choice in the hub's context.
 */
#include "wards/1_chickenpox/gloves_step.h"

#include <fmt/format.h>

#include "wards/1_chickenpox/images.h"
#include "wards/common/drag.h"

namespace quillbee::wards {
namespace {

// Two slots share a colour, so this must stay even: slots 0 and 1 give colour 1, slots 8 and 9
// give colour 5.
constexpr int slot_count = 10;
constexpr double patient_x = Screen::centre.x + 5;
// How far each patient's feet are below the screen.
constexpr std::array<double, 8> patient_depths{30, 100, 80, 30, 40, 80, 40, 40};
constexpr double arm_scale = 0.8;

// The shelf holds a pair of each colour.
hub::Glove color_id(int slot) { return static_cast<hub::Glove>(slot / 2 + 1); }

std::string_view colour_of(int slot) { return hub::glove_color(color_id(slot)); }

}  // namespace

GlovesStep::GlovesStep(Group& parent, hub::Context& hub)
    : Step(parent, hub, {.department = hub::Department::chickenpox, .number = 3}),
      tools1_(add_layer_above(layers_.tools)),
      shelf_(add_shelf()),
      left_(add_hand(-1, patient_x - 80, hub.left_glove)),
      right_(add_hand(1, patient_x + 75, hub.right_glove)) {
  add_backdrop("images/bg_1.png");
  add_patient({.position = Point{patient_x, screen_.bottom + for_patient(patient_depths)}, .scale = 1});
  raise_arms();
  add_hud();
}

PullOutShelf& GlovesStep::add_shelf() {
  add_table(layers_.tools, 390);
  const ShelfOptions options{.slot_count = slot_count,
                             .slots_per_place = 2,
                             .slot_y = 120,
                             .above_bottom_edge = 110,
                             .slide_in_from = -500,
                             .on_pull = [this](int slot, Point finger) -> Node& { return pull_glove(slot, finger); }};
  auto& shelf = layers_.tools.add<PullOutShelf>(context(), options);
  for (int slot = 0; slot < slot_count; ++slot) {
    // Slot 3, for instance, gets the second picture of colour 2, as 3 / 2 + 1 = 2 and 3 % 2 + 1 =
    // 2.
    const std::string file = fmt::format("new_gloves/gloves_menu_{}_{}.png", colour_of(slot), slot % 2 + 1);
    shelf.slot(slot).add_image(chickenpox_image(file), {96, 66});
  }
  return shelf;
}

GlovesStep::Hand GlovesStep::add_hand(int side, double arm_x, std::optional<hub::Glove>& choice) {
  // An earlier patient may have left with a single glove, which the lift does not take.
  choice.reset();

  const bool dark_skin = patient_id() == 5 || patient_id() == 6;
  Image& arm = layers_.front.add_image(
      chickenpox_image(dark_skin ? "arm_1.png" : "arm.png"), {105, 141},
      {.position = Point{arm_x, screen_.bottom - 110}, .anchor = anchors::bottom, .rotation = -90 * side});
  // One picture serves both hands: the x scale is 0.8 on the left and -0.8, mirrored, on the
  // right.
  arm.scale = {-side * arm_scale, arm_scale};
  return {.arm = arm,
          .target = drop_circle(arm, {20 * side, -100}, 80),
          .glove_point = arm.position + Point{11 * side, -80},
          .choice = choice};
}

// The arms swing up one after the other, and the shelf stays off until the second is upright.
void GlovesStep::raise_arms() {
  const Tween swing_up{.rotation = 0, .time = 500ms, .easing = Easing::in_sine};
  shelf_.switch_off();
  animate(left_.arm, swing_up, [this, swing_up] { animate(right_.arm, swing_up, [this] { shelf_.switch_on(); }); });
}

Image& GlovesStep::pull_glove(int slot, Point finger) {
  shelf_.slot(slot).visible = false;
  const std::string file = chickenpox_image(fmt::format("gloves_hand_{}.png", colour_of(slot)));
  Image& image = tools1_.add_image(file, {83, 90}, {.position = finger});
  // The glove turns over to suit the nearer hand.
  const auto follow = [&image](Point place) {
    image.position = place;
    image.scale.x = place.x > Screen::centre.x ? -1 : 1;
  };
  // The glove is captured by value with its slot, so drop still knows where it came from after the
  // pull is over.
  make_draggable(image, {.on_grab = [this](Point) { sounds_.buttonSound(); },
                         .on_move = follow,
                         .on_release = [this, glove = Glove{&image, slot}](Point at) { drop(glove, at); }});
  return image;
}

void GlovesStep::drop(Glove glove, Point finger) {
  shelf_.switch_off();
  make_undraggable(*glove.image);
  // The left hand is asked first, so it would win a point that lies in both circles.
  if (left_.target.contains(finger)) return put_on(glove, left_);
  if (right_.target.contains(finger)) return put_on(glove, right_);
  return_to_shelf(glove, Easing::out_sine, [this] { shelf_.switch_on(); });
}

void GlovesStep::put_on(Glove glove, Hand& hand) {
  // Emptying worn first means that the hand counts as bare until the new glove lands.
  if (const auto old = std::exchange(hand.worn, std::nullopt)) {
    layers_.tools.insert(*old->image);
    // No callback here: the old glove is home after 300ms, and land switches the shelf on when the
    // new one arrives after 1000ms.
    return_to_shelf(*old, Easing::linear);
  }
  const Playback rustle = sounds_.play_random("gloves_on");
  animate(*glove.image,
          {.position = hand.glove_point, .x_scale = hand.arm.scale.x, .y_scale = arm_scale, .time = 1000ms},
          [this, glove, &hand, rustle] {
            rustle.stop();
            land(glove, hand);
          });
}

void GlovesStep::land(Glove glove, Hand& hand) {
  layers_.front.insert(*glove.image);
  hand.worn = glove;
  // The choice is recorded on landing, not on release, so a glove still on its way does not count.
  hand.choice = color_id(glove.slot);
  shelf_.switch_on();
  if (left_.worn && right_.worn) win_with_sparkles();
}

void GlovesStep::return_to_shelf(Glove glove, Easing easing, Callback on_arrival) {
  animate(*glove.image, {.position = shelf_.home_point(glove.slot), .time = 300ms, .easing = easing},
          [this, glove, on_arrival = std::move(on_arrival)] {
            glove.image->destroy();
            shelf_.slot(glove.slot).visible = true;
            if (on_arrival) on_arrival();
          });
}

}  // namespace quillbee::wards
