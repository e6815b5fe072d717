/*
 * Builds the title scene and leads from it to the reception. The groups are added in the order of
 * the member declarations, so the visitors move between the background picture and the controls.
 * The constructor builds what the settings allow, and the scene callbacks then start the wobble
 * and the visitors and take the cross-promotion away. A start press sets `input_locked_`, plays
 * its bounce and only then changes the scene.
 */
#include "hub/menu/menu.h"

#include "core/context.h"
#include "core/hud/toggle.h"
#include "core/ui_effects.h"
#include "engine/button.h"
#include "hub/context.h"
#include "hub/menu/visitors.h"
#include "lib_ads/lib_ads_v2.h"
#include "services/context.h"

namespace quillbee::hub {
namespace {

namespace ui_effects = core::ui_effects;

std::string picture(std::string_view name) { return "images/menu/" + std::string(name); }

// Falls back to English when no language table is loaded. The yes label has to stay first, because
// `onBackButtonPressed` takes answer 1 for yes.
Alert exit_question(const core::LanguageTextTable* language) {
  if (!language) return {"Confirmation", "Do you really want to exit?", {"Yes", "No"}};
  return {std::string(language->native_confirm),
          std::string(language->native_do_exit),
          {std::string(language->native_yes), std::string(language->native_no)}};
}

}  // namespace

Menu::Menu(Group& parent, Context& hub) : Group(parent), hub_(hub), core_(hub.core), visitors_(add<Visitors>(hub)) {
  background_.add_image(picture("bg.png"), {360, 704}, {.position = Screen::centre});
  if (!core_.tivoro_settings.hide_privacy_button) add_privacy_button();
  add_crosspromo_strip();
  add_start_button();
  add_sound_switch();
  add_version();
}

// `calcYBottom` is given a y counted from the top of the content area, so the height is first
// subtracted from the content height. A height of 0 gives the edge itself.
Point Menu::above_bottom(double x, double height) const {
  return {x, core_.utils.calcYBottom(Screen::content.height - height)};
}

void Menu::add_privacy_button() {
  auto& button = interface_.add_image(picture("privacy.png"), {93, 27},
                                      {.position = above_bottom(Screen::centre.x, 109), .anchor = anchors::bottom});
  button.on_touch(*this, [this](const TouchEvent& touch) {
    // A start press under way blocks this link too, so the gate does not open over a scene that is
    // about to change.
    if (touch.began() && !input_locked_) {
      const auto offer_page = [this] { services::offer_privacy_page(*this, core_.tivoro_settings.privacy_policy_url); };
      // The gate's panel can outlive this scene and `offer_page` uses `this`, hence the guard.
      hub_.parental_gate.show_dialog({.success_callback = guarded(offer_page)});
    }
    return true;
  });
}

void Menu::add_crosspromo_strip() {
  interface_.add_image(picture("crosspromotion_bg.png"), {360, 118},
                       {.position = above_bottom(Screen::centre.x, 0), .anchor = anchors::bottom});
  interface_.add_image(picture("crosspromotion_bg_2.png"), {107, 37}, {.position = above_bottom(Screen::centre.x, 50)});
  // The strip's two pictures are there in every case; only the button depends on the settings.
  // `will_hide` destroys what is made here.
  if (core_.tivoro_settings.showAds && !core_.tivoro_settings.hide_crosspromo) {
    hub_.services->lib_crosspromo_v3.new_crosspromo_button(interface_);
  }
}

void Menu::add_start_button() {
  // The pointer is kept because `did_show` and `start_pressed` both animate this button.
  start_button_ = &interface_.add<Button>(ImageFaces{.default_file = picture("button_start.png"), .size = {97, 97}},
                                          [this] { start_pressed(); });
  start_button_->position = above_bottom(core_.utils.visible().left + 125, 190);
}

void Menu::add_sound_switch() {
  const auto flipped = [this](core::Toggle& toggle) {
    // The click comes before the new state is applied, so switching the sound off is still heard.
    core_.sounds.buttonSound();
    ui_effects::button_press_bounce(toggle, [this, &toggle] {
      // The state is read when the bounce ends, not when the switch is touched. One switch drives
      // both sound and music, though its first state comes from `session.music` alone.
      core_.sounds.toggleSound(toggle.state());
      core_.sounds.toggleMusic(toggle.state());
    });
  };
  constexpr Size size{55, 55};
  auto& toggle = interface_.add<core::Toggle>(core::ToggleOptions{.on = {picture("button_sound_11.png"), size},
                                                                  .off = {picture("button_sound_12.png"), size},
                                                                  .state = static_cast<bool>(core_.session.music),
                                                                  .callback = flipped});
  toggle.position = above_bottom(core_.utils.visible().left + 40, 143);
}

void Menu::add_version() {
  std::string version = "v." + core_.tivoro_settings.app_version;
  // In a debug edition the label reads like "v.1.0 - 7", with the build after the dash.
  if (core_.tivoro_settings.debug) version += " - " + engine().system.info().build;
  interface_.add<Text>(version, TextStyle{.font = fonts::system_bold, .size = 8})
      .place({.position = above_bottom(core_.utils.visible().left + 20, 0), .anchor = anchors::bottom_left});
}

void Menu::will_show() {
  if (!core_.tivoro_settings.hide_gdpr_notice) hub_.services->lib_gdpr_notice.init();
}

void Menu::did_show() {
  // The idle wobble would replace the bounce of a press made during the fade, and lose the press.
  if (!input_locked_) {
    // The first frame holds the button at its normal size for 2000 ms. The five after it take 650
    // ms together, so the wobble repeats every 2.65 seconds.
    ui_effects::bounce(*start_button_, {.frames = {{2000ms, 1},
                                                   {150ms, {1.2, 0.9}},
                                                   {150ms, {0.9, 1.2}},
                                                   {125ms, {1.1, 0.95}},
                                                   {125ms, {0.95, 1.1}},
                                                   {100ms, 1}},
                                        .loop = true});
  }
  visitors_.expect_visitor();
  core_.utils.logScreen(engine().scenes.current_name());
}

void Menu::will_hide() { hub_.services->lib_crosspromo_v3.destroy(); }

void Menu::start_pressed() {
  // `exchange` sets the lock and returns its old value, so the first press passes and further ones
  // stop here until `open_reception` lifts the lock.
  if (std::exchange(input_locked_, true)) return;
  core_.sounds.buttonSound();
  ui_effects::button_press_bounce(*start_button_, [this] { open_reception(); });
}

void Menu::open_reception() {
  // One ad is enough: the reception leaves out its panel after an interstitial.
  if (hub_.lib_ads->show_interstitial("play_button")) hub_.lib_ads->panel_disabled_on_next_show = true;
  engine().scenes.change("scene_reception", SceneEffect::cross_fade, 200ms);
  // Without this, `start_pressed` would ignore every later press on this same menu.
  after(100ms, [this] { input_locked_ = false; });
}

void Menu::onBackButtonPressed() {
  // The place of the yes label in `exit_question`, counted from 1. Any other answer leaves the
  // game running.
  static constexpr int yes = 1;
  engine().show_alert(*this, exit_question(core_.curr_lang), [this](AlertAnswer answer) {
    if (answer == yes) engine().system.request_quit();
  });
}

}  // namespace quillbee::hub
