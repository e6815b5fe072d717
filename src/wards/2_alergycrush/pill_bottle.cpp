/*
 * Builds a pill bottle from stacked pictures and plays its opening. The cap drops, the pill rises,
 * and then a touch zone passes touches on to the pill until it is taken out. Opening is guarded by
 * removing the bottle's own touch listener, and whether a pill is on offer depends on its having
 * risen and still being a child of the bottle.
 */
#include "wards/2_alergycrush/pill_bottle.h"

#include "core/ui_effects.h"
#include "engine/image.h"
#include "wards/2_alergycrush/images.h"
#include "wards/common/drag.h"
#include "wards/common/press.h"

namespace quillbee::wards {

PillBottle::PillBottle(Group& parent, Flavour against) : Group(parent), allergen(against) {
  add_image(allergy_image("bottle_shadow.png"), {96.05, 23.8}, {.position = Point{0, 51}}).scale = {0.9, 1.2};
  add_image(allergy_image("pills_back.png"), {78, 123});
  add_image(allergen_image("pills", allergen), {62, 60}, {.position = Point{0, 17}});
  // Added between the back and the front of the glass, so the pill is drawn inside. The group is
  // what gets dragged, and the picture within it can shift on its own.
  pill_ = &add_group({.position = Point{0, 6}});
  pill_image_ = &pill_->add_image(allergen_image("pill", allergen), pill_size);
  add_image(allergy_image("pills_fr.png"), {76, 111});
  add_image(allergen_image("label", allergen), {79, 57}, {.position = Point{0, 6}});
  cap_shadow_ = &add_image(allergy_image("bottle_cap_shadow.png"), {68, 20}, {.alpha = 0.8, .visible = false});
  cap_shadow_->scale.x = 1.75;
  cap_ = &add_image(allergy_image("pills_cap.png"), {86, 46}, {.position = Point{0, -55}});
  hint_ = &add<PressHint>(Point{0, 20});
}

void PillBottle::open(Callback on_risen) {
  opened_ = true;
  to_front();
  remove_touch_listener();
  hint_->hide_hint();

  animate(*cap_, {.x = 40, .time = 600ms, .easing = Easing::in_out_sine, .mode = TweenMode::by});
  // Separate easings for x and y bend the path: the cap first lifts a little, then falls from (0,
  // -55) to (40, 60). The pill is on offer after 600 + 100 + 650 = 1350 ms.
  animate(*cap_, {.y = 115, .time = 600ms, .easing = Easing::in_back, .mode = TweenMode::by},
          [this, on_risen = std::move(on_risen)] {
            cap_shadow_->place({.position = cap_->position + Point{0, 17}, .visible = true});
            animate(*pill_, {.y = -50, .time = 650ms, .delay = 100ms, .easing = Easing::out_back}, [this, on_risen] {
              offer_pill();
              on_risen();
            });
          });
}

void PillBottle::offer_pill() {
  // Set before the callback of open() runs, since the step asks offers_pill() there.
  pill_risen_ = true;
  core::ui_effects::bounce(
      *pill_, {.frames = {{250ms, 1}, {125ms, 1.15}, {125ms, 1}, {125ms, 1.15}, {125ms, 1}}, .name = "transition"});

  // The pill is narrower than a finger and half behind the glass, where the shelf would get the touch first.
  pill_zone_ = add_touch_area(*this, Rect::around(pill_->position, {50, 60}));
  pill_zone_->on_touch(*this, [this](const TouchEvent& touch) { return pill_->send_touch(touch); });
}

void PillBottle::take_pill_out(Group& layer) {
  pill_zone_.destroy();
  move_into(layer, *pill_);
  animate(*pill_image_, {.y = -35, .time = 250ms, .easing = Easing::in_out_sine});
}

}  // namespace quillbee::wards
