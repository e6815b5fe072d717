/*
 * Starts the game in two stages. The constructor builds the shared context from the launch choices
 * and the device, hides the status bar, logs a banner, sets up the system UI and leaves the rest
 * to a delayed `start_up`. That function brings up the modules in a fixed order, filling the
 * context and the optional members, so an optional is empty until its step has run and stays empty
 * when a setting rules its module out. The hub context is given pointers to the ads library and
 * menu services, which this class owns.
 */
#include "app/game.h"

#include <fmt/format.h>

#include "engine/engine.h"
#include "lib_ads/adapters/network_adapters.h"
#include "lib_ads/house/lib_ads_tivoro.h"

namespace quillbee::app {
namespace {

constexpr std::string_view first_scene = "menu";

core::Settings settings_for(const Launch& launch, const SystemInfo& device) {
  core::Settings settings = core::make_settings(launch.target, launch.debug, device);
  // Overrides are applied after the standard settings are made. One that is refused throws while
  // `core_` is still being built, before the status bar is touched or the start is scheduled.
  for (const auto& [name, value] : launch.overrides) core::override_setting(settings, name, value);
  return settings;
}

}  // namespace

Game::Game(Engine& engine, const Launch& launch)
    : Owner(engine), core_(engine, settings_for(launch, engine.system.info())) {
  engine.system.hide_status_bar();
  print_banner();
  system_ui_.emplace(core_);
  after(start_delay, [this] { start_up(); });
}

// The order matters: each step may rely on all before it.
void Game::start_up() {
  core_.utils.add_overlay();
  error_handler_.handleErrors();
  engine().random.seed(engine().clock.wall().count());
  core_.utils.load_session();
  core::print_r(core_, core_.session.to_json());
  ask_remote_config();
  core_.app_reopened = true;
  start_analytics();
  choose_language();
  start_notifications();
  start_ads();
  start_sounds();
  choose_image_suffix();
  listen<KeyEvent>([this](const KeyEvent& key) { return route_key(key); });
  if (core_.tivoro_settings.debug) cf_object_browser_.init();
  prepare_menu_services();
  add_scenes();
  core_.change_scene(first_scene);
  start_game_services();
}

void Game::print_banner() const {
  const core::Settings& settings = core_.tivoro_settings;
  // Only the first letter of the target's name follows the version: version 2.1 for a target named
  // "play" is logged as 2.1.p.
  engine().system.log(fmt::format("Xxxxxxxxxxxxx {} {}.{} - {} xxxxxxxxxxxxxX", settings.appName, settings.app_version,
                                  to_string(settings.targetPlatform).front(), engine().system.info().build));
}

void Game::ask_remote_config() {
  if (!core_.tivoro_settings.disable_remote_config) remote_config_.emplace(core_).get_config();
}

void Game::start_analytics() {
  core_.utils.init_google_analytics();
  core_.utils.init_firebase_analytics();
}

// The device is asked at every launch, so that the game follows a change of its language.
void Game::choose_language() {
  if (!core_.tivoro_settings.use_device_language) return;
  // Drops the index that a loaded session may have brought back, so this step has to come after
  // `load_session`.
  core_.session.language_index.reset();
  core_.utils.set_language();
}

void Game::start_notifications() {
  if (!core_.tivoro_settings.push_notifications) return;
  core_.session.notifications = true;
  lib_notification_.emplace(core_).init();
}

core::Gate Game::gate() {
  // Both hooks look up the hub's gate when they are called, not when they are made, so they are
  // valid only while this game lives.
  return {
      .show_dialog = [this](Callback pass) { hub_.parental_gate.show_dialog({.success_callback = std::move(pass)}); },
      .is_open = [this] { return hub_.parental_gate.is_open(); }};
}

void Game::start_ads() {
  lib_ads::AdapterFactories adapters = lib_ads::adapters::network_adapters();
  adapters.emplace(lib_ads::house_provider, lib_ads::house::lib_ads_tivoro(gate()));
  // The hub keeps the address of the object inside the optional. Emplacing it again would destroy
  // the library that the hub still points to.
  hub_.lib_ads = &lib_ads_.emplace(core_, std::move(adapters));
  simulated_ads_.emplace(core_, *lib_ads_);
}

// Dereferences `lib_ads_`, so `start_ads` must have run before.
void Game::prepare_menu_services() { hub_.services = &services_.emplace(core_, gate(), *lib_ads_); }

void Game::start_sounds() {
  core_.sounds.load();
  core_.sounds.bgMusic("bg_music", core::bg_music_volume);
}

// Only the "play" edition can have them, and only where a build switches them on.
void Game::start_game_services() {
  const core::Settings& settings = core_.tivoro_settings;
  if (settings.targetPlatform == core::Target::play && settings.game_services_enabled) gamenetworks_.emplace(core_);
}

void Game::choose_image_suffix() {
  const core::ImageSuffix chosen = core_.utils.getSuffix();
  core_.suffix = chosen.suffix;
  core_.sizeMultiply = chosen.sizeMultiply;
  core_.scale = chosen.scale;
}

// The back key never reaches the system, which would close the game under a child's thumb.
bool Game::route_key(const KeyEvent& key) {
  // While the keys are blocked, this comes before the back key test, so the back key is declined
  // here as well.
  if (core_.KEY_EVENT_BLOCKED) {
    core::DebugLog(core_, "MAIN", core::DebugLog::Style::untimed).debug_log_line("KEY_EVENT_BLOCKED");
    return false;
  }
  if (!core_.is_back_key(key)) return false;
  Scene* scene = engine().scenes.current();
  // Only the press acts, but the release is answered with true too. A press while an image is
  // loading, or with no current scene, is swallowed without effect.
  if (scene && key.phase == KeyPhase::down && !core_.utils.loading_img) scene->onBackButtonPressed();
  return true;
}

}  // namespace quillbee::app
