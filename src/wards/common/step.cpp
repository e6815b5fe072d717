/*
 * Carries a department's game from its patient to the next scene. A win shows the clipboard, whose
 * callback ticks the step and offers the next button; that button leads through `go_next`, which
 * hides the clipboard before it changes the scene. The hub's context holds what outlives a step:
 * the patient's photo and whether the player went back.
 */
#include "wards/common/step.h"

#include "core/hud/navigation.h"
#include "core/hud/scoreboard.h"
#include "core/ui_effects.h"
#include "hub/stars/coins_display.h"

namespace quillbee::wards {
namespace {

constexpr hub::SizedImage default_photo{"board-photo_c1.png", 73, 73};

}  // namespace

Step::Step(Group& parent, hub::Context& hub, const StepOptions& options)
    : Minigame(parent, hub, options.scene), options_(options) {}

// Call this before `add_hud`, which reads the photo once while it builds the clipboard.
hub::Character& Step::add_patient(const Placement& placement) {
  const hub::CharacterParams params{.id = patient_id(), .body_id = hub_.patient_data.body_id};
  auto& patient = layers_.middle.add<hub::Character>(hub_, params);
  patient.place(placement);
  patient.start_blinking(true);
  hub_.patient_image = patient.data.photo;
  return patient;
}

void Step::add_hud() {
  const hub::SizedImage photo = hub_.patient_image.value_or(default_photo);
  const core::ScoreboardOptions board{
      .type = static_cast<core::BoardType>(hub::disease_id(options_.department)),
      .patient_image = core::PatientPhoto{std::string(photo.image), {photo.width, photo.height}},
      .on_before_show = [this] { coins_display().show(true); },
      .on_after_show = [this] { bounce_next_button(); },
      .on_hide = [this] { coins_display().show(false); }};
  scoreboard_ = layers_.ui.add<core::Scoreboard>(context(), board);
  // Step 3 finds 1 and 2 already ticked, without a sound; step 1 ticks nothing here.
  for (int earlier = 1; earlier < options_.number; ++earlier) {
    scoreboard_->check_step(earlier, true, core::CheckSound::silent);
  }
  add_coins_and_navigation();
}

void Step::win() {
  // `complete` answers true for the first win only, so a second one can't show the clipboard
  // again.
  if (!complete()) return;
  scoreboard_->show({.show_delay = options_.show_delay, .dim_delay = options_.dim_delay, .callback = [this] {
                       if (last_step()) hide_back_button();
                       show_next_button();
                       scoreboard_->check_step(options_.number);
                     }});
}

void Step::win_with_sparkles(Point at, const SparkleStyle& style) {
  // This asks without marking the step as completed. Calling `complete` here would make `win`
  // return early, and the clipboard would never come.
  if (completed()) return;
  sparkle(layers_.front, at, style);
  sounds_.play_sound("success");
  win();
}

void Step::bounce_next_button() {
  Button& next = navigation().button(core::NavigationKey::next_button);
  // A press that is under way has a bounce of its own, which must run to its action.
  if (!next.visible || !next.enabled) return;
  core::ui_effects::bounce(next, {.frames = {{400ms, 1.2}, {300ms, 1}, {200ms, 1.1}, {100ms, 1}}});
}

// Only the last step's win cures: the patient goes down unhealed from the earlier ones, won or not.
void Step::go_back() {
  if (!last_step() || !completed()) hub_.back_pressed = true;
  context().change_scene("scene_lift");
}

void Step::go_next() {
  scoreboard_->hide({.callback = [this] {
    // From step 1 this opens step 2 of the same department, and from step 3 the lift.
    context().change_scene(last_step() ? "scene_lift" : hub::step_scene(options_.department, options_.number + 1));
  }});
}

}  // namespace quillbee::wards
