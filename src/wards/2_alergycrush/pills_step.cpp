/*
 * Lets the player find the right bottles on a scrolling shelf and feed the patient. A tap on a
 * needed bottle opens it, its pill becomes draggable, and letting go sends the pill to the mouth,
 * where it is swallowed and struck off the list. The step works down its own copy of the hub's
 * list, and an empty copy wins. can_touch_ blocks the bottles during the opening scroll and a
 * pill's flight, while pill_under_way_ holds back the other pills.
 */
#include "wards/2_alergycrush/pills_step.h"

#include <algorithm>
#include <cmath>

#include "wards/common/drag.h"

namespace quillbee::wards {
namespace {

// How far below the middle of the screen each patient's feet are.
constexpr std::array<double, 8> patient_depths{210, 230, 240, 210, 210, 240, 210, 210};
// How far the finger must move sideways to scroll the shelf.
constexpr double scroll_threshold = 10;

}  // namespace

PillsStep::PillsStep(Group& parent, hub::Context& hub)
    : Step(parent, hub, {.department = hub::Department::allergycrush, .number = 3}),
      medication_index_(hub.medication_index),
      patient_(add_patient({.position = Screen::centre + Point{0, for_patient(patient_depths)}, .scale = 0.8})),
      scroll_menu_(add_shelf()) {
  add_backdrop("images/bg_1.png");
  layers_.back.add_image("images/bg_1.png", {360, 569}, {.position = Screen::centre - Point{0, 55}});
  patient_.mouth_expression(hub::Expression::normal);
  add_bottles();
  hint_at_first_bottle();

  add_hud();
  progressbar_ = &layers_.ui.add<core::Progressbar>(context(), static_cast<int>(medication_index_.size()));
  progressbar_->position = progress_point();
}

ScrollView& PillsStep::add_shelf() {
  layers_.front.add_image("images/table.png", {390, 191}, {.position = Screen::centre + Point{0, 257}});
  auto& shelf = layers_.front.add<ScrollView>(
      ScrollOptions{.size = {screen_.width(), 200}, .axis = Axis::horizontal, .margin_after = 22});
  shelf.position = Screen::centre + Point{0, 165};
  // All the bottles pass by once, which shows that the shelf scrolls.
  after(35ms, [this] { scroll_menu_.scroll_to(-500, 1250ms, [this] { can_touch_ = true; }); });
  sounds_.play_sound("shelve_slide");
  return shelf;
}

void PillsStep::add_bottles() {
  for (const Flavour allergen : allergens) {
    auto& bottle = scroll_menu_.content().add<PillBottle>(allergen);
    // Ids count from 1, so the first bottle stands at x = 105 and the second at 230.
    // hint_at_first_bottle() relies on the same order when it looks up id - 1.
    bottle.position = {-20 + 125 * allergen_id(allergen), 90};
    bottle.on_touch(*this, [this, &bottle](const TouchEvent& touch) {
      if (can_touch_) bottle_touch(bottle, touch);
      return true;
    });
    bottles_.push_back(&bottle);
  }
}

void PillsStep::bottle_touch(PillBottle& bottle, const TouchEvent& touch) {
  // A finger that has moved more than 10 units sideways hands its touch to the shelf; a touch that
  // ends here counts as a tap.
  if (touch.moved() && std::abs(touch.position.x - touch.start.x) > scroll_threshold) scroll_menu_.take_touch(touch);
  if (touch.phase == TouchPhase::ended && !medication_index_.empty()) choose(bottle);
}

void PillsStep::choose(PillBottle& bottle) {
  // A bottle that is not on the list stays shut and can be tapped again.
  if (std::ranges::count(medication_index_, allergen_id(bottle.allergen)) == 0) return patient_.shake_head(2);
  sounds_.play_sound("mri_pills_open");
  bottle.open([this] { update_draggable_pills(); });
}

void PillsStep::hint_at_first_bottle() {
  if (medication_index_.empty()) return;
  const PillBottle& bottle = *bottles_.at(medication_index_.front() - 1);
  if (bottle.opened()) return;
  bottle.hint().hide_hint();
  bottle.hint().start_hint();
}

// One pill at a time: the others wait until it has been swallowed.
void PillsStep::update_draggable_pills() {
  for (PillBottle* bottle : bottles_) {
    // A pill that is being dragged has left its bottle and is skipped, so its own drag is not
    // switched off.
    if (!bottle->offers_pill()) continue;
    if (pill_under_way_) {
      make_undraggable(bottle->pill());
    } else {
      make_draggable(bottle->pill(), {.grip = Grip::where_touched,
                                      .on_grab = [this, bottle](Point) { take_pill(*bottle); },
                                      .on_release = [this, bottle](Point) { fly_to_mouth(*bottle); }});
    }
  }
}

void PillsStep::take_pill(PillBottle& bottle) {
  // The pill has to leave the bottle before update_draggable_pills() runs below, or it would be
  // made undraggable in the middle of its drag.
  bottle.take_pill_out(layers_.front);
  patient_.open_mouth(true, hub::OpenMouth::smile);
  sounds_.buttonSound();
  pill_under_way_ = true;
  update_draggable_pills();
}

// From wherever it is let go: aiming is not part of the game.
void PillsStep::fly_to_mouth(PillBottle& bottle) {
  make_undraggable(bottle.pill());
  can_touch_ = false;
  sounds_.play_sound("mri_pill_fly");
  // Once the pill has turned, its lifted picture lies to the right of its origin.
  const Point target = patient_.mouth_2().content_position() + Point{-1.5 * PillBottle::pill_size.width - 1, 1};
  // The origin stops 1.5 * 15 + 1 = 23.5 units left of the mouth, because the quarter turn swings
  // the picture from above it to its right.
  animate(bottle.pill(), {.position = target, .rotation = 90, .time = 400ms, .easing = Easing::out_quad},
          [this, &bottle] { swallow(bottle); });
}

void PillsStep::swallow(PillBottle& bottle) {
  bottle.pill().visible = false;
  patient_.open_mouth(false);
  sounds_.play_sound("mri_swallow_pill");
  after(300ms, [this] { patient_.open_mouth(true, hub::OpenMouth::smile); });
  // Counting waits until the mouth has closed and opened again, so the bottles react 400 + 550 =
  // 950 ms after the pill was let go.
  after(550ms, [this, &bottle] {
    patient_.mouth_expression(hub::Expression::smile);
    patient_.open_eyes(true);
    count_pill(bottle.allergen);
  });
}

void PillsStep::count_pill(Flavour allergen) {
  std::erase(medication_index_, allergen_id(allergen));
  progressbar_->update(++pills_eaten_);
  hint_at_first_bottle();
  // Cleared before the update, which then makes the pills that were waiting in opened bottles
  // draggable.
  pill_under_way_ = false;
  update_draggable_pills();
  can_touch_ = true;
  if (!medication_index_.empty()) return;

  // The hub's list was left alone while the pills were given. From here it names these two
  // allergens until a new chart replaces them.
  hub_.medication_index = {allergen_id(Flavour::shell), allergen_id(Flavour::strawberry)};
  win_with_sparkles();
}

}  // namespace quillbee::wards
