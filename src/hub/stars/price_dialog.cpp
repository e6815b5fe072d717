/*
 * Runs the bubble's pop-up with a single timer, which first holds the delay and then the time
 * until the bubble hides again.
 */
#include "hub/stars/price_dialog.h"

#include "core/context.h"
#include "core/ui_effects.h"
#include "engine/image.h"
#include "hub/context.h"

namespace quillbee::hub {

PriceDialog::PriceDialog(Group& parent, Context& hub) : Group(parent), hub_(hub) {
  add_image("c_dialog_cloud-empty.png", {133, 113});
  add_image("c_dialog_ico_unlock.png", {37, 50}, {.position = Point{0, -8}});
  add_image("c_dialog_stars-3.png", {59, 52}, {.position = Point{35, 35}});
  visible = false;
}

void PriceDialog::show(bool shown, Millis delay) {
  // Ends a pending pop-up as well as a pending hiding, so that a timer from an earlier call cannot
  // disturb this one.
  timer_.cancel();
  core::ui_effects::stop_bounce(*this);
  if (shown) {
    timer_ = after(delay, [this] { pop_up(); });
  } else {
    visible = false;
  }
}

void PriceDialog::pop_up() {
  hub_.core.sounds.play_sound("dialog");
  set_scale(0.3);
  // The 1500 ms begin when the bounce calls back, not when the pop-up starts.
  core::ui_effects::button_press_bounce(*this, [this] { timer_ = after(1500ms, [this] { visible = false; }); });
}

}  // namespace quillbee::hub
