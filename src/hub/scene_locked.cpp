/*
 * Shows the closed door of a locked department and lets the player pay to enter it. Knocking on
 * the door or its sign, or pressing the lock button, leads to one dialog, guarded by `state_`.
 * Paying takes the stars, shuts off the other ways out and opens the department's first scene;
 * going back returns to the lift with the patient uncured. State moves from waiting to asking and
 * either back again or on to paid, which is final.
 */
#include "hub/scene_locked.h"

#include <fmt/format.h>

#include "core/hud/navigation.h"
#include "core/ui_effects.h"
#include "engine/button.h"
#include "hub/context.h"
#include "hub/staging.h"
#include "hub/stars/coins_dialog.h"
#include "hub/stars/coins_display.h"

namespace quillbee::hub {
namespace {

using core::NavigationKey;

constexpr Point door_bottom = Screen::centre + Point{0, 179};
constexpr Point knob_point = door_bottom + Point{86, -160};

std::string picture(std::string_view name) { return fmt::format("images/locked_room/{}.png", name); }

}  // namespace

SceneLocked::SceneLocked(Group& parent, Context& hub)
    : GameScene(parent, hub.core), hub_(hub), current_desease_(hub.last_disease_id.value_or(Department::chickenpox)) {
  back_.add_image("images/bg.png", {360, 704}, {.position = Screen::centre});
  add_door();
  add_post_it();

  patient_ = &add_patient(middle_, hub_, Screen::centre + Point{-80, 235});
  patient_->set_scale(0.575);
  patient_->mouth_expression(Expression::sad);
  // Uses the illness the patient arrived with, which in fast-forward mode can differ from the
  // department behind this door.
  add_disease_marks(*patient_, hub_.prev_illnes);

  coins_display_ = &new_coins_display(interface_, hub_);
  const std::vector<core::NavigationEntry> buttons{{NavigationKey::back_button, [this] { back_button_pressed(); }},
                                                   {NavigationKey::lock_button, [this] { show_unlock_dialog(); }}};
  navigation_ = &add<core::Navigation>(context(), buttons);
}

void SceneLocked::add_door() {
  door_.picture =
      &back_.add_image(picture("bg_door_1-1"), {257, 393}, {.position = door_bottom, .anchor = anchors::bottom});
  back_.add_image(fmt::format("images/interface/icons/board_minigame_icon_{}.png", disease_id(current_desease_)),
                  {73, 73}, {.position = door_bottom + Point{0, -273.5}});
  // The sign and the knob are pinned to the same point, each by its own anchor.
  door_sign_.picture =
      &back_.add_image(picture("bg_door-sign_2"), {39, 99}, {.position = knob_point, .anchor = Point{0.5, 0.17}});
  door_knob_ = &back_.add_image(picture("bg_door_1-2"), {41, 11}, {.position = knob_point, .anchor = Point{0.87, 0.5}});

  listen_for_knocks(door_, &SceneLocked::rattle_knob);
  listen_for_knocks(door_sign_, &SceneLocked::swing_sign);
}

void SceneLocked::add_post_it() {
  constexpr Size size{62, 68};
  Group& post_it = back_.add_group({.position = door_bottom + Point{123, -230}});
  post_it.add_image(picture(fmt::format("bg_door-sticker_{}", engine().random.between(1, 6))), size);
  post_it.add_image(picture(fmt::format("bg_door-note_{}", engine().random.between(1, 9))), size);
}

// Serves both the door and the sign; the member pointer picks the animation that answers the knock
// and must end in `end_knock`, or the target would stay deaf to further knocks.
void SceneLocked::listen_for_knocks(Knockable& target, void (SceneLocked::*animation)()) {
  target.picture->on_touch(*this, [this, &target, animation](const TouchEvent& touch) {
    // A touch that begins during the animation starts nothing, but is still consumed by the `true`
    // below.
    if (touch.began() && !target.knocking) {
      target.knocking = true;
      // With the focus taken, the end of the touch reaches this picture even if the finger has
      // slid off it.
      target.picture->take_focus();
      context().sounds.play_sound("door_knock");
      (this->*animation)();
    } else if (touch.finished()) {
      target.picture->release_focus();
    }
    return true;
  });
}

void SceneLocked::rattle_knob() {
  // The pause lets the knock be heard before the knob answers.
  after(500ms, [this] {
    core::ui_effects::shake(
        *door_knob_,
        {.angle = -20, .time_min = 400ms, .loops = 4, .half_shake = true, .callback = [this] { end_knock(door_); }});
  });
}

void SceneLocked::swing_sign() {
  core::ui_effects::shake(
      *door_sign_.picture,
      {.angle = 90, .time_min = 1000ms, .loops = 3, .angle_decrease_factor = 0.3, .callback = [this] {
         end_knock(door_sign_);
       }});
}

void SceneLocked::end_knock(Knockable& target) {
  target.knocking = false;
  show_unlock_dialog();
}

void SceneLocked::show_unlock_dialog() {
  // The door and the sign can be knocked together, and a knock can end after the dialog has opened
  // or the price has been paid. Only the waiting state opens a dialog, so those late calls do
  // nothing.
  if (state_ != State::waiting) return;
  state_ = State::asking;
  interface_.add<CoinsDialog>(hub_, CoinsDialogOptions{.price = unlock_price,
                                                       .confirm_callback = [this] { pay(); },
                                                       .cancel_callback = [this] { state_ = State::waiting; }});
  // The dialog and its dimming are in the same layer, so the star count is raised above them to
  // stay readable.
  coins_display_->to_front();
}

void SceneLocked::pay() {
  state_ = State::paid;
  for (Node* knockable : {door_.picture, door_sign_.picture}) {
    // The focus is released by hand because the listener that would do it at the end of a touch is
    // removed next.
    knockable->release_focus();
    knockable->remove_touch_listener();
  }
  navigation_->disable_button(NavigationKey::back_button);
  // `onBackButtonPressed` reads this flag, so the device's back key is blocked along with the
  // button on screen.
  navigation_->button(NavigationKey::back_button).enabled = false;

  patient_->mouth_expression(Expression::smile);
  // The stars are taken here because the dialog only asks; the scene then waits two seconds before
  // it changes.
  coins_display_->take_coins(unlock_price);
  after(2000ms, [this] { context().change_scene(first_scene(current_desease_)); });
}

void SceneLocked::back_button_pressed() {
  // A press made just before the payment arrives here after it, at the end of its bounce.
  if (state_ == State::paid) return;
  is_loaded = false;
  // Tells the lift that the patient was not treated, so it gives no star and does not count the
  // visit.
  hub_.back_pressed = true;
  context().change_scene("scene_lift");
}

void SceneLocked::onBackButtonPressed() {
  if (is_loaded && navigation_->button(NavigationKey::back_button).enabled) back_button_pressed();
}

}  // namespace quillbee::hub
