/*
 * Simulates ad networks in two ways. As a source of adapters it lets the mediation engine run its
 * normal waterfall, with loads that succeed after a delay and shows that open a `SimulatedAd`.
 * With the overrides set, it answers the rewarded video calls itself and sends the game's events
 * directly. Both ways share `preload`, `show` and one readiness flag.
 */
#include "services/_tmp/simulated_ads.h"

#include "services/_tmp/simulated_ad.h"

namespace quillbee::services {

using lib_ads::AdAction;
using lib_ads::AdAdapter;
using lib_ads::Hook;
using lib_ads::HookType;

SimulatedAds::SimulatedAds(core::Context& core, lib_ads::LibAds& lib_ads)
    : Owner(core.engine), core_(core), lib_ads_(lib_ads), log_(core, "SIMULATED_ADS") {
  // The function keeps `this`, so this object must still exist whenever the engine calls it.
  lib_ads_.get_simulated_plugin = [this](const std::string& provider) {
    return get_lib_ads_simulated_plugin(provider);
  };
}

AdAdapter* SimulatedAds::get_lib_ads_simulated_plugin(const std::string& provider) {
  if (provider == lib_ads::house_provider) return lib_ads_.load_adapter(provider);
  // The first request for a key inserts an empty pointer and fills it; later ones get the same
  // adapter. The map stays the owner, so callers must not delete it.
  std::unique_ptr<AdAdapter>& adapter = adapters_[provider];
  if (!adapter) adapter = make_adapter(provider);
  return adapter.get();
}

std::unique_ptr<AdAdapter> SimulatedAds::make_adapter(const std::string& provider) {
  // The outer lambda is used only during this call and may refer to `provider`; the inner one is
  // stored in the adapter and so copies it.
  const auto loader = [&](HookType kind) {
    return [=, this](const Hook&) { preload(kind, true, load_time, provider); };
  };
  const auto shower = [&](HookType kind) { return [=, this](const Hook&) { show(kind, provider); }; };

  auto adapter = std::make_unique<AdAdapter>(engine());
  adapter->init = [this, provider](const lib_ads::InitParams&) { log_("init {}", provider); };
  adapter->load_interstitial = loader(HookType::interstitial);
  adapter->show_interstitial = shower(HookType::interstitial);
  adapter->load_video = loader(HookType::interstitial_video);
  adapter->show_video = shower(HookType::interstitial_video);
  adapter->load_rewarded_video = loader(HookType::rewarded_video);
  adapter->show_rewarded_video = shower(HookType::rewarded_video);
  adapter->is_rewarded_video_ready = [this](const Hook&) { return rewarded_video_ready_; };
  return adapter;
}

// True means only that the build allows simulation. Outside the simulator and without `force`,
// nothing is switched and the answer is still true.
bool SimulatedAds::load_simulated_ads(bool force, bool enable) {
  if (!core_.tivoro_settings.debug) {
    engine().system.log("SIMULATED ADS NOT ALLOWED IN PRODUCTION MODE");
    return false;
  }
  if (!force && !engine().system.info().is_simulator()) {
    log_("not in the simulator");
  } else if (enable == overriding()) {
    log_("already {}", enable ? "on" : "off");
  } else if (enable) {
    begin_override();
  } else {
    lib_ads_.overrides.reset();
  }
  return true;
}

void SimulatedAds::begin_override() {
  // Starts as not ready even if an adapter had a video, until the load below reports in two
  // seconds.
  rewarded_video_ready_ = false;
  lib_ads_.overrides = {.is_video_ready = [this] { return lib_ads::VideoReadiness{rewarded_video_ready_}; },
                        .ad_unit_enabled = [](lib_ads::Unit) { return true; },
                        .show_video = [this] { show(HookType::rewarded_video, {}); }};
  preload(HookType::rewarded_video);
}

void SimulatedAds::preload(HookType kind, bool success, Millis delay, const std::string& provider) {
  // The copies matter: `provider` may be a default argument, which is gone by the time the timer
  // fires.
  after(delay, [=, this] {
    if (kind == HookType::rewarded_video) {
      // Set before the event, so a listener that asks for readiness at once gets the new value.
      rewarded_video_ready_ = success;
      engine().events.dispatch(lib_ads::RewardedVideoEvent{AdAction::preload, success});
    }
    report(kind, {.provider = provider, .action = AdAction::preload, .success = success});
  });
}

void SimulatedAds::report(HookType kind, const lib_ads::AdAnswer& answer) {
  // A kind that belongs to no unit is not reported.
  if (const auto unit = unit_of(kind)) dispatch_answer(engine(), *unit, answer);
}

void SimulatedAds::show(HookType kind, const std::optional<std::string>& provider) {
  const bool rewarded = kind == HookType::rewarded_video;
  engine().stage.add<SimulatedAd>(core_, kind, provider, guarded([this, rewarded](bool success) {
                                    rewarded ? on_rewarded_video_finished(success) : on_interstitial_finished();
                                  }));
  // An override names no provider, so its answer carries an empty one.
  report(kind, {.provider = provider.value_or(""), .action = AdAction::displayed});
  // A load is good for one show; the next video has to be loaded first.
  if (rewarded) rewarded_video_ready_ = false;
}

// Also ends interstitial videos, and ignores whether the countdown ran out. The next load is
// started here only under the overrides; otherwise that is left to the engine.
void SimulatedAds::on_interstitial_finished() {
  report(HookType::interstitial, {.action = AdAction::closed});
  if (!overriding()) return;
  engine().events.dispatch(lib_ads::InterstitialCloseEvent{});
  preload(HookType::interstitial);
}

void SimulatedAds::on_rewarded_video_finished(bool success) {
  // Without the overrides the video unit takes this answer, tells the game and sets its own next
  // search. With them, the event and the next load come from here, whether the video ran out or
  // was closed.
  if (!overriding()) return report(HookType::rewarded_video, {.action = AdAction::playback_ended, .success = success});
  engine().events.dispatch(lib_ads::RewardedVideoEvent{AdAction::playback_ended, success});
  preload(HookType::rewarded_video);
}

}  // namespace quillbee::services
