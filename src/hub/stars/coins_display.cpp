/*
 * Draws the star count in the screen's corner and runs the animations around it. The number itself
 * lives in `lib_coins`: `update` reads it, lays the digits out and derives from them the icon's
 * place and the point where stars land. An animated gain passes from `add_coins` through
 * `fly_star` to `collect_flying_star`, and reaches the store only at that last step, by a second,
 * plain `add_coins`. A scene that is being left must therefore call `collect_flying_star` before
 * it destroys the display, or the gain is lost.
 */
#include "hub/stars/coins_display.h"

#include <algorithm>
#include <string>

#include "core/context.h"
#include "core/ui_effects.h"
#include "engine/engine.h"
#include "hub/context.h"
#include "hub/stars/star_particles.h"

namespace quillbee::hub {
namespace {

constexpr const char* slide_or_bounce = "transition";  // one name, so that either stops the other
constexpr Size frame_size{155, 43};
constexpr Size icon_size{24, 24};
constexpr double digits_right = -18;
constexpr double icon_margin = 10;  // on both its sides

}  // namespace

CoinsDisplay& new_coins_display(Group& parent, Context& hub) {
  // Below a notch, where one covers the top of the screen.
  const Rect screen = hub.core.utils.visible();
  // With the safe area starting at 30 and the visible screen at 0, the display moves down by 30. A
  // safe area that starts above the visible screen would give a negative shift, which becomes 0.
  const double notch = std::max(0.0, hub.core.engine.screen.safe.top - screen.top);
  const Point corner{screen.left, hub.core.utils.calcY(20) + notch};
  return parent.add<CoinsDisplay>(
      hub, CoinsDisplayOptions{.position = corner, .update_effect_on_create = false, .update_effect = false});
}

CoinsDisplay::CoinsDisplay(Group& parent, Context& hub, const CoinsDisplayOptions& options)
    : Object(parent, hub.core), hub_(hub), params_(options) {
  position = options.position;
  add_image("images/interface/credits_status-bg.png", frame_size, {.anchor = anchors::right});
  coin_ammount_ = &add<Text>("0", TextStyle{.font = "FredokaOne-Regular", .size = 22});
  // A nudge of 2 puts the digits at height 0, a nudge of 4 puts them at 2.
  coin_ammount_->place({.position = Point{digits_right, hub.lib_coins.text_nudge() - 2}, .anchor = anchors::right});
  coin_icon_ = &add_image("images/interface/credits_star_1-1.png", icon_size, {.anchor = anchors::right});

  // The store answers 0 until it has loaded, so this has to come before the first `update`.
  hub.lib_coins._load_coins();
  update(options.update_effect_on_create);
}

// The frame's left part lies off the screen: the more digits there are, the more of it shows.
Point CoinsDisplay::pivot() const {
  // The icon moves with the width of the digits, so the pivot is worked out afresh at each call.
  // Half the frame's height, 21.5, leads from its middle up to its top edge.
  return {coin_icon_->bounds_in_parent().left - icon_margin, -frame_size.height / 2};
}

void CoinsDisplay::update(bool effect) {
  coin_ammount_->set_text(std::to_string(hub_.lib_coins.get_coins()));
  // Digits 30 wide put the icon at -18 - 30 - 10 = -58.
  coin_icon_->position.x = digits_right - coin_ammount_->size().width - icon_margin;
  // Has to follow the move of the icon, or stars would land where it was before.
  collect_point_ = coin_icon_->local_to_content();
  if (effect) update_effect();
}

void CoinsDisplay::update_effect() {
  core::ui_effects::bounce(*this, {.frames = {{100ms, 1.2}, {50ms, 0.9}, {50ms, 1.1}, {50ms, 0.95}, {50ms, 1}},
                                   .y_fixed = true,
                                   .name = slide_or_bounce});
}

Millis CoinsDisplay::add_coins(int count, const AddCoinsOptions& options) {
  if (!options.animation) {
    hub_.lib_coins.give_coins(count);
    update(params_.update_effect);
    return {};
  }

  // Clears the earlier star's count too, so that its landing can no longer be credited.
  remove_star();
  Group& group = options.group ? *options.group : engine().stage;
  trail_ = create_star_trail(group);
  star_ = group.add_image("images/interface/credits_star_3-1.png", {48, 48}, {.position = options.from, .scale = 0.01});
  flying_coins_ = count;
  hub_.core.sounds.play_sound("star_receive");
  core::ui_effects::bounce(*star_, {.frames = {{100ms, 2.2}, {50ms, 1.9}, {50ms, 2.1}, {50ms, 1.95}, {50ms, 2}},
                                    .callback = [this, time = options.collect_time] { fly_star(time); }});
  // The pop-up's frames add up to 300 ms, and then comes the flight. With the default 500 ms the
  // star lands at about 800 and the answer is 1300, which leaves 500 ms after the landing.
  return options.collect_time + 800ms;
}

void CoinsDisplay::fly_star(Millis time) {
  animate(*star_, {.position = collect_point_, .scale = 0.5, .rotation = 720, .time = time},
          [this] { collect_flying_star(); });
  // The trail can be gone by now, and the star then flies without sparkles.
  if (!trail_) return;
  trail_->follow(*star_);
  trail_->start();
}

void CoinsDisplay::collect_flying_star() {
  // The landing and a scene that is being left can both call this; whichever comes second finds no
  // count, so the stars are credited once.
  if (!flying_coins_) return;
  // Copied first, because `remove_star` empties `flying_coins_`.
  const int count = *flying_coins_;
  remove_star();
  add_coins(count);
}

void CoinsDisplay::remove_star() {
  flying_coins_.reset();
  star_.destroy();
  if (trail_) trail_->stop();
}

void CoinsDisplay::take_coins(int count) {
  hub_.lib_coins.take_coins(count);
  update(params_.update_effect);
  // The burst comes after `update`, since a shorter number moves the icon and with it
  // `collect_point_`. It is built in the parent, as that point is not in the display's own
  // coordinates.
  Emitter& burst = create_star_burst(*parent());
  burst.position = collect_point_;
  burst.start();
  hub_.core.sounds.play_sound("give_star");
}

void CoinsDisplay::show(bool shown) {
  if (is_hidden_ != shown) return;
  // Set as the slide starts, so `is_hidden` tells where the display is heading, not whether it has
  // arrived.
  is_hidden_ = !shown;
  cancel_transition(slide_or_bounce);
  animate(slide_or_bounce, *this, {.x = shown ? params_.position.x : position.x - frame_size.width, .time = 500ms});
}

void CoinsDisplay::on_destroy() {
  remove_star();
  engine().particles.clean_up();
}

}  // namespace quillbee::hub
