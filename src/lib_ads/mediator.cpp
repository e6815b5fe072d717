/*
 * Takes the mediation engine from its delayed start to its restart. `init` checks for obstacles,
 * prepares the advertising id and waits for the ad-quality plug-in, after which `start_library`
 * loads the settings. Whether cached or fetched, these end in `on_settings_updated`, which
 * rebuilds providers and units, starts the networks and sets the preload timers. A long suspension
 * sends the engine down the same path again.
 */
#include "lib_ads/mediator.h"

#include "core/context.h"
#include "engine/engine.h"

namespace quillbee::lib_ads {
namespace {

// Leaves the first second to the game.
constexpr Millis autoinit_delay = 1s;

}  // namespace

Mediator::Mediator(core::Context& core, Switches& switches, AdapterFactories adapters)
    : Owner(core.engine),
      lib_ads_utils(core),
      mediation({core.engine, core, lib_ads_utils}, switches),
      modules(mediation, std::move(adapters)) {
  // Listening begins only when the timer fires, so earlier system events are not handled here.
  after("autoinit_timer", autoinit_delay, [this] {
    listen<SystemEvent>([this](const SystemEvent& event) { on_system_event(event); });
    init();
  });
}

bool Mediator::use_simulated_ads() const {
  return mediation.tivoro_settings.debug && mediation.tivoro_settings.force_simulated_ads;
}

std::optional<std::string> Mediator::obstacle() const {
  // Videos run whenever any other unit does, so asking about them answers for all units.
  if (!ads_wanted()) return "ads_disabled";
  if (engine().system.info().is_simulator() && !skip_simulator_check && !use_simulated_ads()) return "is_simulator";
  if (!mediation.tivoro_settings.ads_provider_mode) return "no_provider_mode";
  return {};
}

void Mediator::init() {
  if (const auto reason = obstacle()) {
    if (reason == "is_simulator") engine().system.log("WARNING: LIB_ADS NOT AVAILABLE ON SIMULATOR! EXITING ...");
    mediation.log("not started: {}", *reason);
    // The result is "ads_disabled" for every obstacle; the actual reason is in `info`.
    engine().events.dispatch(LibAdsEvent{.phase = "init", .result = "ads_disabled", .info = *reason});
    return;
  }
  // The flag is set only after the obstacles are ruled out, so a refused start can be tried again
  // later.
  if (std::exchange(mediation.initialized, true)) return;

  engine().events.dispatch(LibAdsEvent{.phase = "pre_init"});
  native_helpers_.prepare_advertising_id();
  native_helpers_.start_ad_quality([this] { start_library(); });
}

void Mediator::start_library() {
  // The start stands in for the last suspension and the last ad, so both intervals have a
  // beginning.
  last_suspended_ = ad_break.global_last_ad_shown = mediation.now();
  stop_timers();
  mediation.applied = false;
  mediation.data.load_data_file();
  settings_source.load_settings();
  if (settings_source.should_update_settings()) {
    update_settings();
  } else {
    on_settings_updated();
  }
}

void Mediator::update_settings() {
  settings_source.get_remote_settings([this] { on_settings_updated(); });
}

void Mediator::on_settings_updated() {
  const AdSettings& settings = settings_source.settings();
  // Invalid settings leave the units and providers as they were, and no "initialized" event goes
  // out.
  if (!settings.valid) return mediation.log("no valid settings for this store");

  mediation.timings.min_time_between_ads = settings.min_time_between_ads;
  lib_ads_utils.gdpr_request = settings.is_eu;
  // Providers and hooks must be in place before banners are shown and networks started.
  build_units();
  banners.show_banner_border();
  banners.show_tivoro_banner();

  // No unit loads before the last network has started. The wait stays in the table, and so grows each time.
  const Millis last_start = mediation.providers.init_providers();
  mediation.applied = true;
  // `delay` refers to the table entry itself. A wait of 5 s and a last start of 3 s give 8 s, and
  // 11 s at the next application with the same start.
  for (auto& [kind, delay] : mediation.timings.preload_after_time) {
    delay += last_start;
    unit(kind).set_preload_timer(delay);
  }
  engine().events.dispatch(LibAdsEvent{.phase = "init", .result = "initialized"});
}

void Mediator::build_units() {
  const core::Settings& game = mediation.tivoro_settings;
  const Plan plan = parse_settings(
      settings_source.settings(),
      {.provider_modules = provider_modules(game.ads_provider_mode.value_or(""), to_string(game.targetPlatform)),
       .showAds = game.showAds,
       .show_rewarded = game.force_show_rewarded,
       .banners_disabled = game.banners_disabled});

  mediation.providers.rebuild(plan.providers, [this](const std::string& provider) { return load_adapter(provider); });
  interstitials.hook_names = plan.hook_names;
  for (AdUnit* each : units()) each->apply(plan.hooks_of(each->unit()));
}

AdAdapter* Mediator::load_adapter(const std::string& provider) {
  // Simulated mode without a `get_simulated_plugin` function falls back to the real adapters.
  const auto& simulated = mediation.switches.get_simulated_plugin;
  return use_simulated_ads() && simulated ? simulated(provider) : modules.load(provider);
}

void Mediator::on_system_event(const SystemEvent& event) {
  // Adapters hear of the event first, before a resume can lead to a restart that rebuilds them.
  mediation.providers.pass_on(event);
  switch (event.type) {
    case SystemEvent::Type::start: break;
    case SystemEvent::Type::exit: stop_timers(); break;
    case SystemEvent::Type::suspend: last_suspended_ = mediation.now(); break;
    case SystemEvent::Type::resume:
      // A stay of exactly `reinit_suspend_time` does not restart the engine; it must be longer.
      if (ads_wanted() && mediation.now() - last_suspended_ > mediation.timings.reinit_suspend_time) restart();
      break;
  }
}

void Mediator::restart() {
  stop_timers();
  // `keep` preserves the game's wishes, so the restarted engine still knows whether banners and
  // panels are wanted.
  banners.hide_banner({.destroy = true, .keep = true});
  panels.hide_panel({.keep = true});
  // Without this, `init` would take the engine for started and return.
  mediation.initialized = false;
  init();
}

void Mediator::stop_timers() {
  cancel_timer("autoinit_timer");
  mediation.providers.stop_timers();
  for (const AdUnit* each : units()) each->cancel_preload_timer();
}

}  // namespace quillbee::lib_ads
