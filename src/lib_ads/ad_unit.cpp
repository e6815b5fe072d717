/*
 * Takes one kind of ad through its waterfall of hooks. `apply` installs a new road map and the
 * listener for the unit's answers; the preload timer then makes the unit servable and hands over
 * to the derived class. Loads and shows go from the current hook to its provider's adapter, and
 * from there to the operation that fits the hook's type.
 */
#include "lib_ads/ad_unit.h"

namespace quillbee::lib_ads {
namespace {

// Turns an empty operation into null. The pointer leads into the adapter, so it must not outlive
// it.
const AdAdapter::Operation* offered(const AdAdapter::Operation& operation) { return operation ? &operation : nullptr; }

const AdAdapter::Operation* load_of(const AdAdapter& adapter, HookType type) {
  switch (type) {
    case HookType::interstitial: return offered(adapter.load_interstitial);
    case HookType::interstitial_video: return offered(adapter.load_video);
    case HookType::rewarded_video: return offered(adapter.load_rewarded_video);
    case HookType::banner: return offered(adapter.load_banner);
    case HookType::panel: return offered(adapter.load_panel);
    default: return nullptr;
  }
}

// Banners have no case here, so `show_operation` gives null for them.
const AdAdapter::Operation* show_of(const AdAdapter& adapter, HookType type) {
  switch (type) {
    case HookType::interstitial: return offered(adapter.show_interstitial);
    case HookType::interstitial_video: return offered(adapter.show_video);
    case HookType::rewarded_video: return offered(adapter.show_rewarded_video);
    case HookType::panel: return offered(adapter.show_panel);
    default: return nullptr;
  }
}

}  // namespace

void AdUnit::apply(std::vector<Hook> hooks) {
  road_map_ = RoadMap(std::move(hooks));
  servable_ = false;
  // Cancelled on its own because a new listener follows only when there are hooks; a unit left
  // without them must hear nothing.
  answers_.cancel();
  if (!road_map_.hooks.empty()) answers_ = listen_for_answers();
}

Listener AdUnit::listen_for_answers() {
  const auto handler = [this](const AdAnswer& answer) { on_answer(answer); };
  switch (unit_) {
    case Unit::interstitial: return listen<InterstitialEvent>(handler);
    case Unit::video: return listen<VideoEvent>(handler);
    case Unit::banner: return listen<BannerEvent>(handler);
    case Unit::panel: return listen<PanelEvent>(handler);
  }
  return {};
}

bool AdUnit::ad_unit_enabled() const {
  // Overrides decide alone, so a unit may count as enabled with an empty road map.
  if (const auto& overrides = mediation_.switches.overrides) return overrides->ad_unit_enabled(unit_);
  return mediation_.runs(unit_) && !road_map_.hooks.empty();
}

bool AdUnit::can_serve() const {
  return mediation_.initialized && mediation_.applied && mediation_.runs(unit_) && servable_;
}

void AdUnit::set_preload_timer(Millis delay) {
  cancel_preload_timer();
  if (!ad_unit_enabled()) return;
  preload_timer_ = after(delay, [this] {
    // Cleared before `on_preload_timer`, which may set the timer again; clearing it afterwards
    // would lose the new one.
    preload_timer_ = {};
    // Checked when the timer fires, since things may have changed during the delay and overrides
    // can enable a unit without hooks.
    if (!mediation_.initialized || !mediation_.applied || road_map_.hooks.empty()) return;
    servable_ = true;
    on_preload_timer();
  });
}

bool AdUnit::load_current() {
  const Hook& hook = *road_map_.current();
  const AdAdapter* adapter = mediation_.providers.ready(hook);
  if (!adapter) return false;

  if (const auto* load = load_of(*adapter, hook.ty)) {
    mediation_.log("load {} {} from {}", name_of(unit_), road_map_.counter, hook.p);
    // Before the call, because the answer may come from inside it.
    if (unit_ == Unit::interstitial || unit_ == Unit::video) road_map_.listen_to = hook.p;
    (*load)(hook);
  }
  return true;
}

const AdAdapter::Operation* AdUnit::show_operation() const {
  const Hook* hook = road_map_.loaded();
  const AdAdapter* adapter = hook ? mediation_.providers.ready(*hook) : nullptr;
  return adapter ? show_of(*adapter, hook->ty) : nullptr;
}

// With `next` false and the current hook resting, the first test fails and the loop goes on to the
// following hook. It stops at the first hook that is not resting and whose provider is ready, or
// when `move_to` refuses.
bool AdUnit::load_in_place(bool next) {
  const auto try_current = [this] {
    return !road_map_.resting(mediation_.now(), mediation_.timings.no_fill_retry_time) && load_current();
  };
  if (!next && road_map_.current() && try_current()) return true;
  while (road_map_.move_to(road_map_.following())) {
    if (try_current()) return true;
  }
  return false;
}

}  // namespace quillbee::lib_ads
