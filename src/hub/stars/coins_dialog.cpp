/*
 * Asks the player to confirm or cancel a payment and passes the answer to the caller. The screen
 * darkens first, then the window pops up; a press locks the buttons, bounces, runs the matching
 * callback and ends the dialog. The balance is checked once, when the dialog is built.
 */
#include "hub/stars/coins_dialog.h"

#include <string>
#include <utility>

#include "core/context.h"
#include "core/ui_effects.h"
#include "engine/button.h"
#include "engine/engine.h"
#include "hub/context.h"

namespace quillbee::hub {
namespace {

constexpr Size window_size{191, 141};
constexpr Size button_size{70, 83};
constexpr Placement confirm_place{.position = Point{-6, -3}, .anchor = anchors::left};
constexpr Placement cancel_place{.position = Point{6, -3}, .anchor = anchors::right};

std::string store_file(const std::string& name) { return "images/interface/store/ministore_" + name + ".png"; }

}  // namespace

CoinsDialog::CoinsDialog(Group& parent, Context& hub, CoinsDialogOptions options)
    : Object(parent, hub.core), hub_(hub), params_(std::move(options)) {
  auto& darkness = add<Rectangle>(hub.core.utils.visible(), Color{0, 0.2, 0.4, 0.5});
  darkness.alpha = 0;
  // Makes the rectangle catch touches even while it is fully transparent, so nothing beneath can
  // be pressed during the fade.
  darkness.hit_testable = true;
  darkness.on_touch(*this, [](const TouchEvent&) { return true; });

  dialog_group_ = &add_group({.position = Screen::centre, .visible = false});
  window_ = &dialog_group_->add_group();
  window_->add_image(store_file("window-small"), window_size, {.anchor = anchors::bottom});
  window_->add_image(store_file("window-ico-3"), window_size, {.anchor = anchors::bottom});

  // In debug mode the button works with any balance. Otherwise, too few stars leave a plain
  // picture and `confirm_button_` stays null.
  if (hub.lib_coins.get_coins() >= params_.price || hub.core.tivoro_settings.debug) {
    // The callback reads `confirm_button_` only when pressed, by which time this assignment is
    // done.
    confirm_button_ =
        &add_button("confirm", confirm_place, [this] { answer(*confirm_button_, params_.confirm_callback); });
  } else {
    window_->add_image(store_file("button-confirm_13"), button_size, confirm_place);
  }
  cancel_button_ = &add_button("cancel", cancel_place, [this] { answer(*cancel_button_, params_.cancel_callback); });

  // The window is centred once, so that it stands still while a pressed button swells.
  window_->position = -window_->local_bounds().centre();
  animate(darkness, {.alpha = 1, .time = 300ms}, [this] { pop_up(); });
}

Button& CoinsDialog::add_button(const std::string& name, const Placement& placement, Callback on_release) {
  const ImageFaces faces{store_file("button-" + name + "_11"), store_file("button-" + name + "_12"), button_size};
  auto& button = window_->add<Button>(faces, std::move(on_release));
  button.place(placement);
  return button;
}

void CoinsDialog::pop_up() {
  dialog_group_->set_scale(0.01);
  hub_.core.sounds.play_sound("unlock_popup");
  // Five steps over 400ms in all: up to 1.2 in the first 200ms, then smaller swings that settle at
  // 1.
  core::ui_effects::bounce(*dialog_group_,
                           {.frames = {{200ms, 1.2}, {50ms, 0.9}, {50ms, 1.1}, {50ms, 0.95}, {50ms, 1}}});
}

void CoinsDialog::answer(Button& pressed, const Callback& callback) {
  hub_.core.sounds.buttonSound();
  // Both buttons are locked before the bounce, so a second press cannot give another answer while
  // it runs.
  if (confirm_button_) confirm_button_->enabled = false;
  cancel_button_->enabled = false;
  // The callback is captured by copy, and the dialog is destroyed last, after the caller has
  // reacted.
  core::ui_effects::button_press_bounce(pressed, [this, callback] {
    if (callback) callback();
    destroy();
  });
}

}  // namespace quillbee::hub
