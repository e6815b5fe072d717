/*
 * Runs the mediation against fake networks that log what they are asked, in simulated time.
 * Settings go into the cache first, the engine then runs to the unit's first attempt, and from
 * there a test feeds network answers back through the engine. `calls` is the shared record: the
 * fakes add to it, and tests read or clear it.
 */
#include "lib_ads/mediation_run.h"

namespace quillbee::lib_ads {

simulator::Options MediationRun::android(std::string target) {
  return {.target = std::move(target), .platform = Platform::android};
}

MediationRun::MediationRun(const simulator::Options& options) : CoreDevice(options) {
  context.tivoro_settings.banners_disabled = false;
  context.utils.init_firebase_analytics();
  observer_.listen<LibAdsEvent>([this](const LibAdsEvent& event) { announcements.push_back(event); });
}

// Runs while `ads` is being built, before `calls` and `fills` exist, so the lambdas hold `this`
// and touch those members only when a network is used.
AdapterFactories MediationRun::fake_networks() {
  AdapterFactories factories;
  for (const char* key : {"tivoro", "adcolony", "admob", "applovin", "ironsource", "kidoz", "superawesome", "vungle"}) {
    factories[key] = [this, key](Context&) { return make_fake(key); };
  }
  return factories;
}

std::unique_ptr<AdAdapter> MediationRun::make_fake(const std::string& provider) {
  const auto noted = [this](const char* verb) {
    return [this, verb](const Hook& given) { calls.push_back(fmt::format("{} {}", verb, given.pid.value_or("?"))); };
  };
  const auto load = [this, noted](const Hook& given) {
    // Written down before the answer: with `fills` set, the answer is dispatched inside the load,
    // and a load it leads to must come later in `calls`.
    noted("load")(given);
    const Unit unit = *unit_of(given.ty);
    if (fills) answer(unit, given.p, unit == Unit::banner ? AdAction::show : AdAction::preload, fills(given));
  };

  auto fake = std::make_unique<AdAdapter>(engine());
  fake->init = [this, provider](const InitParams&) { calls.push_back("init " + provider); };
  fake->load_interstitial = fake->load_video = fake->load_rewarded_video = fake->load_banner = fake->load_panel = load;
  fake->show_interstitial = fake->show_video = fake->show_rewarded_video = fake->show_panel = noted("show");
  fake->hide_banner = fake->hide_panel = noted("hide");
  fake->destroy_banner = noted("destroy");
  fake->is_rewarded_video_ready = [this](const Hook&) { return video_ready; };
  return fake;
}

void MediationRun::cache(Json settings) {
  settings["uh"] = 1e6;
  context.utils.saveTable(settings, "lib_ads_settings.json");
  // The stored data is read first, so that a display count from an earlier run survives; only the
  // time of the update is renewed.
  Json data = file("lib_ads_data.json");
  data["last_update"] = engine().clock.wall().count();
  context.utils.saveTable(data, "lib_ads_data.json");
  ads.set_debug_params({.get_remote_settings_disabled = true});
}

void MediationRun::start(Json settings, Unit unit) {
  cache(std::move(settings));
  // A failed ASSERT leaves just this method, so the calling test goes on after it.
  ASSERT_TRUE(advance_until([&] { return ads.mediator().unit(unit).can_serve(); }));
  std::erase_if(calls, [](const std::string& call) { return call.starts_with("init"); });
}

void MediationRun::answer(Unit unit, std::string provider, AdAction action, bool success) {
  dispatch_answer(engine(), unit, {.provider = std::move(provider), .action = action, .success = success});
}

std::string MediationRun::watch_interstitial() {
  // Taken before the show, because by the end current() may be the next hook. Without a loaded ad
  // the show fails and the pointer is not used.
  const Hook* loaded = road_map(Unit::interstitial).current();
  if (!ads.show_interstitial("change_scene", {.force = true})) return "none";
  answer(Unit::interstitial, loaded->p, AdAction::displayed);
  answer(Unit::interstitial, loaded->p, AdAction::closed);
  advance(2100ms);  // time for the end of a cycle too
  return *loaded->pid;
}

std::vector<Json> MediationRun::plugin_calls(std::string_view call) {
  std::vector<Json> found;
  for (const auto& called : events().all<simulator::PluginCalled>()) {
    if (called.call == call) found.emplace_back(called.args);
  }
  return found;
}

}  // namespace quillbee::lib_ads
