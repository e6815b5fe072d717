/*
 * Plays one spoonful of syrup as a chain of animations that start one another through their end
 * callbacks. A bottle is tapped or dragged over the spoon, tips, and lets drops fall until
 * drops_in_spoon_ reaches spoonful; then the spoon goes to the patient's mouth while the bottle
 * travels home. grabbed_ holds the bottle in play and feeding_ tells whether the spoon is still
 * busy, so that the shelf is switched on again by whichever of the two journeys ends last. A
 * bottle let go before it pours just goes home.
 */
#include "wards/3_digestive/syrup_step.h"

#include <fmt/format.h>

#include <cmath>

#include "wards/3_digestive/images.h"
#include "wards/common/drag.h"
#include "wards/common/pop_in.h"

namespace quillbee::wards {
namespace {

constexpr int spoonful = 2;  // drops
constexpr double pouring_x = 70;
constexpr Point spout{53, 13};  // from the centre of the tipped bottle
constexpr Size drop_size{9, 15};
constexpr double return_speed = 0.4;  // units a millisecond

// File numbers run one ahead of the drops: an empty spoon is spoon_1.png, a full one with two
// drops spoon_3.png.
std::string spoon_file(int drops) { return digestive_image(fmt::format("spoon_{}.png", drops + 1)); }

}  // namespace

SyrupStep::SyrupStep(Group& parent, hub::Context& hub)
    : Step(parent, hub, {.department = hub::Department::digestive, .number = 3}) {
  add_backdrop("images/bg_1.png");
  add_table(layers_.front, 380);
  spoon_ = &layers_.front.add_image(spoon_file(0), {128, 51}, {.position = spoon_rest()});
  shelf_ = &add_shelf();
  patient_ =
      &add_patient({.position = Point{Screen::centre.x + 5, screen_.bottom + (tall_patient() ? 30 : 0)}, .scale = 0.9});
  patient_->mouth_expression(hub::Expression::normal);
  mouth_point_ = patient_->mouth_2().content_position();
  add_hud();
}

SyrupShelf& SyrupStep::add_shelf() {
  const ShelfOptions actions{.on_pull = [this](int slot, Point finger) -> Node& { return pull_bottle(slot, finger); },
                             .on_tap = [this](int slot) { tap_bottle(slot); }};
  return layers_.front.add<SyrupShelf>(context(), actions);
}

// The pour zone is a band that moves with the spoon, and spans the screen once the spoon is in place.
bool SyrupStep::over_spoon(Point bottle) const {
  // For a spoon at y 300 the bottle must be between y 125 and 275, both ends excluded; sideways it
  // may be up to 395 left or 205 right of the spoon.
  const Point off_centre = bottle - (spoon_->position + Point{-95, -100});
  return std::abs(off_centre.x) < 300 && std::abs(off_centre.y) < 75;
}

void SyrupStep::slide_spoon(const Tween& tween) {
  // The spoon may still be sliding out after let_go() when the next bottle is taken, and two
  // slides would pull its x both ways.
  spoon_slide_.cancel();
  spoon_slide_ = animate(*spoon_, tween);
}

void SyrupStep::fill_spoon(int drops) {
  drops_in_spoon_ = drops;
  spoon_->set_file(spoon_file(drops));
}

void SyrupStep::take_out(int slot, Point at) {
  shelf_->take_out(slot);
  sounds_.play_sound("board_whoosh");
  slide_spoon({.x = Screen::centre.x, .time = 200ms, .easing = Easing::out_sine});
  grabbed_ = layers_.front.add<SyrupBottle>(slot);
  grabbed_->position = at;
}

Node& SyrupStep::pull_bottle(int slot, Point finger) {
  take_out(slot, finger);
  make_draggable(*grabbed_,
                 {.on_move = [this](Point place) { drag_to(place); }, .on_release = [this](Point) { let_go(); }});
  return *grabbed_;
}

void SyrupStep::tap_bottle(int slot) {
  take_out(slot, shelf_->home_point(slot));
  grabbed_->take_focus();
  animate(*grabbed_, {.position = Screen::centre - Point{0, 50}, .time = 200ms}, [this] { pour(); });
}

void SyrupStep::drag_to(Point finger) {
  grabbed_->position = finger;
  if (over_spoon(finger)) pour();
}

void SyrupStep::let_go() {
  slide_spoon({.x = screen_.right + 200, .time = 500ms, .easing = Easing::in_out_sine});
  return_bottle();
}

void SyrupStep::return_bottle() {
  make_undraggable(*grabbed_);
  shelf_->switch_off();
  grabbed_->set_pouring(false);
  grabbed_->to_front();

  const Point home = shelf_->home_point(grabbed_->slot);
  // The speed is the same from any place: 200 units take 200 / 0.4 = 500 ms.
  const Millis time{distance(grabbed_->position, home) / return_speed};
  animate(*grabbed_, {.position = home, .rotation = 0, .time = time, .easing = Easing::in_sine}, [this] {
    shelf_->put_back(grabbed_->slot);
    grabbed_.destroy();
    sounds_.play_sound("on_desk");
    if (!feeding_) shelf_->switch_on();
  });
}

// The bottle keeps the focus but no longer listens, so that no touch can disturb the pour.
void SyrupStep::pour() {
  grabbed_->remove_touch_listener();
  feeding_ = true;
  animate(*grabbed_, {.x = pouring_x, .rotation = 90, .time = 500ms, .easing = Easing::in_out_sine}, [this] {
    grabbed_->set_pouring(true);
    drip();
  });
}

// A drop swells at the spout, and sinks into the spoon.
void SyrupStep::drip() {
  // Anchored at its top, the drop grows downwards from the spout.
  Image& drop = layers_.front.add_image(digestive_image("syrupe_drop.png"), drop_size,
                                        {.position = grabbed_->position + spout, .anchor = anchors::top});
  pop_in(drop, 200ms, Easing::out_sine, [this, &drop] {
    // The anchor moves to the lower edge, and the position goes down by the height of 15 to match,
    // so the drop does not jump; it then shrinks towards that edge as it sinks.
    drop.place({.position = drop.position + Point{0, drop_size.height}, .anchor = anchors::bottom});
    animate(drop, {.y = spoon_->position.y + 10, .scale = vanishing_scale, .time = 500ms, .easing = Easing::in_sine},
            [this, &drop] {
              drop.destroy();
              land_drop();
            });
  });
}

void SyrupStep::land_drop() {
  sounds_.play_sound("syrup_spoon");
  fill_spoon(drops_in_spoon_ + 1);
  if (drops_in_spoon_ < spoonful) return drip();
  feed();
}

void SyrupStep::feed() {
  spoon_->to_front();
  patient_->open_mouth(true, hub::OpenMouth::smile);
  return_bottle();
  animate(*spoon_, {.position = mouth_point_ + Point{45, -10}, .time = 500ms, .easing = Easing::in_sine}, [this] {
    animate(*spoon_, {.rotation = -5, .time = 500ms, .easing = Easing::in_sine}, [this] {
      // Emptying also resets the count; left at 2, the next pour would go on to 3 and ask for
      // spoon_4.png.
      fill_spoon(0);
      sounds_.play_sound("syrup_drink");
      animate(*spoon_, {.rotation = 0, .time = 500ms, .easing = Easing::out_sine}, [this] { take_spoon_away(); });
    });
  });
}

void SyrupStep::take_spoon_away() {
  animate(*spoon_, {.position = spoon_rest(), .time = 300ms, .easing = Easing::in_sine}, [this] {
    patient_->mouth_expression(hub::Expression::smile);
    // Cleared before the shelf is considered, so that a bottle that lands later finds it false.
    // The feeding takes 500 + 500 + 500 + 300 = 1800 ms, so only a bottle that set off more than
    // 720 units from its place is still on its way.
    feeding_ = false;
    // A bottle with a long way home switches the shelf on when it lands.
    if (!grabbed_) shelf_->switch_on();
    win_with_sparkles();
  });
}

}  // namespace quillbee::wards
